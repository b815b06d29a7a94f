// The engine inside a real board widget, on the offscreen platform: the
// first paint lets it run, it answers moves through the board's event loop,
// stops, resumes, plays games to their end, and goes with the board.
#include <sys/resource.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

#include <zarbelschach/chess_brd.h>
#include "board/widget/chess_brd_p.h"
#include "engine/thread/chess_thread.h"
#include "engine/thread/nice_values.h"

using namespace zarbel;

namespace {

using State = TChessThread::State;

struct Played {
  Square from;
  Square to;
  bool thinking;  // the board's Thinking while the move was made
  bool byEngine;  // made inside the engine's hand-over
};

// A window with one board, recording every move the board makes.
struct Harness {
  // The board is a child of the window, which deletes it; the handlers below capture this, so they
  // read and fill the moves and onLegalMove of this very Harness.
  explicit Harness(bool designMode = false) : window(std::make_unique<QWidget>()) {
    window->resize(400, 400);
    board = new TChessBrd(window.get(), designMode);
    board->OnLegalMove = [this](TObject*, Square from, Square to) {
      // Engine() is checked first because a design-mode board has none (see
      // designModeHasNoEngine); both flags are sampled at the moment the move is reported.
      const bool byEngine = Inside(*board).Engine() && Inside(*board).Engine()->InHandOver();
      moves.push_back({from, to, board->Thinking(), byEngine});
      // The test's hook runs after the move is recorded, inside the same call, so a hook that
      // stops thinking does so from within the engine's hand-over.
      if (onLegalMove) onLegalMove();
    };
    // Do-nothing handlers; stopWhileGameOverReturnsAtOnce replaces OnMate with its own.
    board->OnMate = [](TObject*, Square, Square) {};
    board->OnDraw = [](TObject*) {};
  }

  // Exposure is followed by the first paint, which is what lets the engine start;
  // engineWaitsForTheFirstPaint checks FirstPaintDone right after this returns true.
  bool Show() {
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
  }
  // Dereferenced without a check, so only for boards built outside design mode.
  TChessThread& Engine() { return *Inside(*board).Engine(); }
  State EngineState() { return Engine().CurrentState(); }
  int EngineMoves() const {
    int n = 0;
    for (const Played& m : moves) n += m.byEngine ? 1 : 0;
    return n;
  }
  // Until the engine sleeps with nothing left for this thread to do.
  bool SettlesAsleep(int timeoutMs = 30000) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
      // Processing events delivers the engine's queued calls to the board; without it the loop
      // would only spin until the timeout.
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      if (EngineState() == State::Sleeping && !Engine().HasPendingCall()) return true;
    }
    return false;
  }

  // Declared before the window, so that they outlive the board.
  std::vector<Played> moves;
  std::function<void()> onLegalMove;
  std::unique_ptr<QWidget> window;
  TChessBrd* board = nullptr;  // owned by the window
};

// A position string from a placement in the usual notation, rank 8 first.
QString FromPlacement(const char* placement) {
  QString squares;
  for (const char* c = placement; *c; ++c) {
    if (*c == '/') continue;
    if (*c >= '1' && *c <= '8') {
      squares.append(QString(*c - '0', QLatin1Char(' ')));
    } else {
      squares.append(QLatin1Char(*c));
    }
  }
  return squares;
}

// getpriority returns -1 both for a nice value of -1 and on failure, so errno is cleared first to
// let a failure show in it afterwards; PRIO_PROCESS with a thread id addresses that one thread on
// Linux.
int NiceOf(ThreadId tid) {
  errno = 0;
  return getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
}

}  // namespace

class BoardEngineTest : public QObject {
  Q_OBJECT

 private slots:
  // The engine exists from construction but stays Created until the first paint, and StopThinking
  // before then changes nothing; with the computer playing neither side it then settles asleep
  // without a search.
  void engineWaitsForTheFirstPaint() {
    Harness h;
    QVERIFY(Inside(*h.board).Engine() != nullptr);
    QTest::qWait(50);
    QCOMPARE(h.EngineState(), State::Created);
    QCOMPARE(h.Engine().SearchCount(), 0u);
    h.board->StopThinking();  // nothing to wait for
    QCOMPARE(h.EngineState(), State::Created);
    QVERIFY(!h.board->FirstPaintDone());

    QVERIFY(h.Show());
    QVERIFY(h.board->FirstPaintDone());
    QVERIFY(h.SettlesAsleep());
    QCOMPARE(h.Engine().SearchCount(), 0u);
  }

  // FirstPaintDone is still false here, so the engine's first move is started by the setter, not
  // by a paint.
  void anEarlierSetterLetsTheEngineRun() {
    Harness h;
    h.board->SetAnimateMoves(false);
    h.board->SetComputerPlaysWhite(true);
    QVERIFY(!h.board->FirstPaintDone());
    QTRY_COMPARE(h.EngineMoves(), 1);
    QCOMPARE(PieceColorOfLetter(Inside(*h.board).Game().PieceAt(h.moves[0].to)), kWhitePiece);
  }

  void answersAPersonsMoveOnBoardSquares() {
    Harness h;
    QVERIFY(h.Show());
    h.board->SetComputerPlaysBlack(true);
    QVERIFY(h.board->MakeMove(Square::E2, Square::E4));
    QTRY_COMPARE(h.moves.size(), std::size_t{2});
    const Played& answer = h.moves[1];
    QVERIFY(answer.byEngine);
    // The board no longer reports Thinking while the engine's own move is being made.
    QVERIFY(!answer.thinking);
    QVERIFY(SquareNumber(answer.from) >= 1 && SquareNumber(answer.from) <= 64);
    QVERIFY(SquareNumber(answer.to) >= 1 && SquareNumber(answer.to) <= 64);
    QCOMPARE(PieceColorOfLetter(Inside(*h.board).Game().PieceAt(answer.to)), kBlackPiece);
    QVERIFY(h.board->WhiteToMove());
    QVERIFY(h.SettlesAsleep());
  }

  // The stop takes effect synchronously (QCOMPARE, not QTRY), and the 100 ms wait shows that no
  // answer arrives later; resuming at depth 1 then yields the answer quickly.
  void stopDuringASearchParksAndHandsNothingOver() {
    Harness h;
    QVERIFY(h.Show());
    h.board->SetSearchDepth(8);  // long enough to be caught thinking
    h.board->SetComputerPlaysBlack(true);
    QVERIFY(h.board->MakeMove(Square::E2, Square::E4));
    QTRY_VERIFY(h.board->Thinking());

    h.board->StopThinking();
    QCOMPARE(h.EngineState(), State::Parked);
    QVERIFY(!h.board->Thinking());
    QTest::qWait(100);
    QCOMPARE(h.moves.size(), std::size_t{1});
    QCOMPARE(h.EngineState(), State::Parked);

    h.board->SetSearchDepth(1);
    h.board->ResumeThinking();
    QTRY_COMPARE(h.moves.size(), std::size_t{2});
  }

  void settingComputerPlaysToItsOwnValueStopsAndResumes() {
    Harness h;
    QVERIFY(h.Show());
    h.board->SetSearchDepth(8);
    h.board->SetComputerPlaysBlack(true);
    QVERIFY(h.board->MakeMove(Square::E2, Square::E4));
    QTRY_VERIFY(h.board->Thinking());
    const auto searches = h.Engine().SearchCount();

    // Setting the same value restarts the search: the count rises by one and the board is thinking
    // again.
    h.board->SetComputerPlaysBlack(true);  // the running search is abandoned
    QTRY_COMPARE(h.Engine().SearchCount(), searches + 1);
    QVERIFY(h.board->Thinking());

    h.board->StopThinking();
    QCOMPARE(h.EngineState(), State::Parked);
    h.board->SetComputerPlaysWhite(false);  // unchanged, yet the engine goes on
    QTRY_COMPARE(h.Engine().SearchCount(), searches + 2);
    h.board->StopThinking();
    // Only the person's move is recorded: neither restarted search handed a move over.
    QCOMPARE(h.moves.size(), std::size_t{1});
  }

  void autoplayRunsToTheEndAndThenSleeps_data() {
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("animate");
    QTest::addColumn<int>("depth");
    QTest::newRow("mate in one, sliding")
        << FromPlacement("6k1/5ppp/8/8/8/8/5PPP/R5K1") << true << 1;
    QTest::newRow("bare kings, sliding") << FromPlacement("4k3/8/8/8/8/8/8/4K3") << true << 1;
    QTest::newRow("whole game") << QStringLiteral("init") << false << 1;
  }

  void autoplayRunsToTheEndAndThenSleeps() {
    QFETCH(QString, position);
    QFETCH(bool, animate);
    QFETCH(int, depth);
    Harness h;
    QVERIFY(h.Show());
    h.board->SetPosition(position);
    h.board->SetAnimateMoves(animate);
    h.board->SetSearchDepth(depth);
    h.board->SetComputerPlaysWhite(true);
    h.board->SetComputerPlaysBlack(true);
    // 120 seconds, as the whole-game row plays a full game.
    QVERIFY(h.SettlesAsleep(120000));

    const ChessGame& game = Inside(*h.board).Game();
    QVERIFY(game.IsThreefoldRepetition() || !game.HasLegalMove());
    const auto searches = h.Engine().SearchCount();
    const auto played = h.moves.size();
    // 100 ms more without a new search or move shows the engine stays asleep rather than waking
    // again.
    QTest::qWait(100);
    QCOMPARE(h.Engine().SearchCount(), searches);
    QCOMPARE(h.moves.size(), played);
    QCOMPARE(h.EngineState(), State::Sleeping);
  }

  void stopWhileGameOverReturnsAtOnce() {
    // The engine (Black) mates; the mate handler stops the thinking from
    // inside the engine's own hand-over.
    Harness h;
    QVERIFY(h.Show());
    h.board->SetPosition(FromPlacement("1r4k1/5ppp/8/8/P7/8/6PP/7K"));
    h.board->SetComputerPlaysBlack(true);
    // Starts true, so the check after the mate passes only if the handler wrote false.
    bool stopRequestedInHandler = true;
    bool stoppedInHandler = false;
    h.board->OnMate = [&](TObject*, Square, Square) {
      h.board->StopThinking();
      stoppedInHandler = true;
      // Read after StopThinking: a game that is already over must leave no stop request behind.
      stopRequestedInHandler = h.Engine().StopRequested;
    };
    // White's pawn move hands the turn to the engine, whose rook can mate on the back rank.
    QVERIFY(h.board->MakeMove(Square::A4, Square::A5));
    QTRY_VERIFY(stoppedInHandler);
    QVERIFY(h.board->GameOver());
    QVERIFY(!stopRequestedInHandler);
    QVERIFY(h.SettlesAsleep());

    // And from outside: still over, so again no stop is requested.
    h.board->StopThinking();
    QVERIFY(!h.Engine().StopRequested);
    QCOMPARE(h.EngineState(), State::Sleeping);
  }

  // With both sides played by the computer, the hook stops during the first engine move; the
  // engine parks only after that hand-over, so exactly one engine move is made and the other side
  // never starts.
  void aStopFromAnotherHandlerInsideTheHandOverParksAfterIt() {
    Harness h;
    QVERIFY(h.Show());
    h.board->SetAnimateMoves(false);
    h.onLegalMove = [&] {
      if (h.Engine().InHandOver()) h.board->StopThinking();
    };
    h.board->SetComputerPlaysWhite(true);
    h.board->SetComputerPlaysBlack(true);
    QTRY_COMPARE(h.EngineState(), State::Parked);
    QTest::qWait(100);
    QCOMPARE(h.EngineMoves(), 1);
    QCOMPARE(h.EngineState(), State::Parked);
  }

  void destructionEndsTheEngineFirst_data() {
    QTest::addColumn<int>("moment");
    QTest::newRow("never run") << 0;
    QTest::newRow("sleeping") << 1;
    QTest::newRow("parked") << 2;
    QTest::newRow("searching") << 3;
    QTest::newRow("hand-over pending") << 4;
  }

  // The harness is held by unique_ptr so that reset destroys board and engine at the chosen
  // moment; moment 0 is never shown, 1 sleeps, 2 parks, 3 is mid-search at depth 8, and 4 has a
  // hand-over queued.
  void destructionEndsTheEngineFirst() {
    QFETCH(int, moment);
    auto h = std::make_unique<Harness>();
    if (moment >= 1) QVERIFY(h->Show());
    if (moment == 1) QVERIFY(h->SettlesAsleep());
    if (moment == 2) h->board->StopThinking();
    if (moment >= 3) {
      h->board->SetSearchDepth(moment == 3 ? 8 : 1);
      h->board->SetComputerPlaysWhite(true);
    }
    if (moment == 3) QTRY_VERIFY(h->board->Thinking());
    if (moment == 4) {
      // Without processing events, so that the hand-over stays queued.
      QElapsedTimer timer;
      timer.start();
      while (!h->Engine().HasPendingCall() && timer.elapsed() < 30000) QThread::msleep(1);
      QVERIFY(h->Engine().HasPendingCall());
    }
    std::vector<Played> moves;
    // The handler is replaced before destruction so that any move still delivered would land in
    // this local vector, which outlives the harness.
    h->board->OnLegalMove = [&](TObject*, Square from, Square to) {
      moves.push_back({from, to, false, true});
    };
    h.reset();
    QTest::qWait(20);  // whatever was queued for the board must do nothing now
    QVERIFY(moves.empty());
  }

  void priorityReachesTheRunningThreadAtOnce() {
    Harness h;
    QVERIFY(h.Show());
    h.board->SetSearchDepth(8);
    h.board->SetComputerPlaysWhite(true);
    QTRY_VERIFY(h.board->Thinking());
    const ThreadId tid = h.Engine().Tid();
    h.board->SetThinkingPriority(TThreadPriority::tpLowest);
    QCOMPARE(NiceOf(tid), NiceValueFor(TThreadPriority::tpLowest));
    h.board->SetThinkingPriority(TThreadPriority::tpLower);
    QCOMPARE(NiceOf(tid), NiceValueFor(TThreadPriority::tpLower));
    QCOMPARE(h.board->ThinkingPriority(), TThreadPriority::tpLower);

    // Every search sets it again: push it down from outside, then restart.
    QVERIFY(SetThreadPriority(tid, TThreadPriority::tpIdle));
    QCOMPARE(NiceOf(tid), NiceValueFor(TThreadPriority::tpIdle));
    const auto searches = h.Engine().SearchCount();
    if (geteuid() != 0) {
      // The search is stopped before QSKIP leaves the test function.
      h.board->StopThinking();
      QSKIP("raising a thread's priority back needs privileges this user lacks");
    }
    // Setting the same value restarts the search, and each new search applies the stored tpLower
    // again.
    h.board->SetComputerPlaysWhite(true);
    QTRY_COMPARE(h.Engine().SearchCount(), searches + 1);
    QCOMPARE(NiceOf(tid), NiceValueFor(TThreadPriority::tpLower));
    h.board->StopThinking();
  }

  void everyPriorityIsStoredAndMapped_data() {
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<int>("stored");
    for (int p = 0; p <= 6; ++p) QTest::addRow("ordinal %d", p) << p << p;
    // Ordinals 0 to 6 are stored as written; anything outside falls back to 3.
    QTest::newRow("below the range") << -1 << 3;
    QTest::newRow("above the range") << 7 << 3;
  }

  void everyPriorityIsStoredAndMapped() {
    QFETCH(int, ordinal);
    QFETCH(int, stored);
    Harness h;
    // Written through the property system as a plain int, as a form loader would.
    QVERIFY(h.board->setProperty("ThinkingPriority", ordinal));
    QCOMPARE(h.board->property("ThinkingPriority").toInt(), stored);
    const auto priority = static_cast<TThreadPriority>(stored);
    const int want = NiceValueFor(priority);
    // A raise the system refuses is ignored; as a privileged user none is.
    if (geteuid() == 0 || want >= 0) QCOMPARE(NiceOf(h.Engine().Tid()), want);
  }

  void searchDepthAndThinkingProperties_data() {
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("stored");
    // Depth is clamped to 1..8: 0 and -3 become 1, 20 becomes 8.
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("8") << 8 << 8;
    QTest::newRow("20") << 20 << 8;
    QTest::newRow("-3") << -3 << 1;
  }

  void searchDepthAndThinkingProperties() {
    QFETCH(int, written);
    QFETCH(int, stored);
    Harness h;
    QVERIFY(h.board->setProperty("SearchDepth", written));
    QCOMPARE(h.board->SearchDepth(), stored);
    // Writing Thinking starts nothing and changes nothing.
    h.board->setProperty("Thinking", true);
    QVERIFY(!h.board->property("Thinking").toBool());
    QTest::qWait(20);
    // The board is never shown here, so the engine has not left Created.
    QCOMPARE(h.EngineState(), State::Created);
  }

  // A design-mode board keeps every setting but has no engine, so MakeMove records only the
  // person's move and nothing answers it.
  void designModeHasNoEngine() {
    Harness h(/*designMode=*/true);
    QVERIFY(Inside(*h.board).Engine() == nullptr);
    QVERIFY(h.Show());
    h.board->SetComputerPlaysWhite(true);
    h.board->SetComputerPlaysBlack(true);
    h.board->SetSearchDepth(3);
    h.board->SetThinkingPriority(TThreadPriority::tpIdle);
    QVERIFY(h.board->ComputerPlaysWhite());
    QVERIFY(h.board->ComputerPlaysBlack());
    QCOMPARE(h.board->SearchDepth(), 3);
    QCOMPARE(h.board->ThinkingPriority(), TThreadPriority::tpIdle);
    QVERIFY(!h.board->Thinking());
    h.board->StopThinking();
    QVERIFY(h.board->MakeMove(Square::E2, Square::E4));
    QTest::qWait(50);
    QCOMPARE(h.moves.size(), std::size_t{1});
  }
};

// QTEST_MAIN creates the QApplication the widgets need; the moc include supplies the Q_OBJECT code
// for the class in this file.
QTEST_MAIN(BoardEngineTest)
#include "tst_board_engine.moc"
