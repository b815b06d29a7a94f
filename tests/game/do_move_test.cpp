/*
 * Drives moves through the game fixture and checks what DoMove reports and records. Each case
 * places a scene, connects logging handlers to the game's events and plays moves. It then compares
 * the log, the squares, the history slots and the castling set with expected values. The tables
 * cover event order per kind of move, painting order, castling rights after home-square moves,
 * refused moves that must leave no trace, and promotion with and without a handler.
 */
#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

using namespace zarbel;

namespace {

using enum Square;
using enum CanStillCastle;
using Log = std::vector<std::string>;

constexpr std::string_view kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";
// Kings and rooks stand on their home squares, so every castling is possible once the scene grants
// the rights.
constexpr std::string_view kCastlingBoard = "r3k2r/8/8/8/8/8/8/R3K2R";
const CastleSet kAll = CastleSet::All();

// One move and the events it must raise. The log is compared after EventsOnly, which leaves out
// the painting calls that PaintOrder checks.
struct EventRow {
  const char* name;
  Scene scene;
  Square from;
  Square to;
  Log events;
};

class EventOrder : public GameTest, public testing::WithParamInterface<EventRow> {};

// A refused move fails the assertion, so each scene must make its move legal for the side to move.
TEST_P(EventOrder, RaisesTheEventsOfTheMoveInOrder) {
  const EventRow& row = GetParam();
  Place(row.scene);
  ConnectEvents(game, view.log);
  ASSERT_TRUE(game.DoMove(row.from, row.to));
  EXPECT_EQ(EventsOnly(view.log), row.events);
}

// In every row OnLegalMove comes first and OnPaint last. Between them, a capture comes before a
// promotion, promotion and castling come before check, check comes before mate, and the draw
// reason comes before OnDraw.
INSTANTIATE_TEST_SUITE_P(
    Moves, EventOrder,
    testing::Values(EventRow{"Quiet", {kStart}, E2, E4, {"OnLegalMove E2 E4", "OnPaint"}},
                    EventRow{"Capture",
                             {"4k3/8/8/3p4/4P3/8/8/4K3"},
                             E4,
                             D5,
                             {"OnLegalMove E4 D5", "OnCapture E4 D5 p", "OnPaint"}},
                    EventRow{"EnPassant",
                             {"4k3/8/8/3Pp3/8/8/8/4K3", true, {}, E6},
                             D5,
                             E6,
                             {"OnLegalMove D5 E6", "OnCapture D5 E6 p", "OnPaint"}},
                    EventRow{"Castling",
                             {kCastlingBoard, true, kAll},
                             E1,
                             G1,
                             {"OnLegalMove E1 G1", "OnCastle E1 G1", "OnPaint"}},
                    EventRow{"CastlingRookGivesCheck",
                             {"5k2/8/8/8/8/8/8/4K2R", true, {WhiteKingSide}},
                             E1,
                             G1,
                             {"OnLegalMove E1 G1", "OnCastle E1 G1", "OnCheck E1 G1", "OnPaint"}},
                    EventRow{"Promotion",
                             {"8/4P2k/8/8/8/8/8/K7"},
                             E7,
                             E8,
                             {"OnLegalMove E7 E8", "OnPromotion E7 E8 q", "OnPaint"}},
                    EventRow{"PromotionWithCapture",
                             {"3r4/4P2k/8/8/8/8/8/K7"},
                             E7,
                             D8,
                             {"OnLegalMove E7 D8", "OnCapture E7 D8 r", "OnPromotion E7 D8 q",
                              "OnPaint"}},
                    EventRow{"Check",
                             {"4k3/8/8/8/8/8/8/R3K3"},
                             A1,
                             A8,
                             {"OnLegalMove A1 A8", "OnCheck A1 A8", "OnPaint"}},
                    EventRow{"Mate",
                             {"6k1/5ppp/8/8/8/8/8/R5K1"},
                             A1,
                             A8,
                             {"OnLegalMove A1 A8", "OnCheck A1 A8", "OnMate A1 A8", "OnPaint"}},
                    EventRow{"MateByPromotion",
                             {"k7/2P5/1K6/8/8/8/8/8"},
                             C7,
                             C8,
                             {"OnLegalMove C7 C8", "OnPromotion C7 C8 q", "OnCheck C7 C8",
                              "OnMate C7 C8", "OnPaint"}},
                    EventRow{"StaleMate",
                             {"k7/8/2Q5/8/8/8/8/7K"},
                             C6,
                             B6,
                             {"OnLegalMove C6 B6", "OnStaleMate C6 B6", "OnDraw", "OnPaint"}},
                    EventRow{"NoMatingMaterialLeft",
                             {"4k3/8/8/3p4/4K3/8/8/8"},
                             E4,
                             D5,
                             {"OnLegalMove E4 D5", "OnCapture E4 D5 p", "OnNoMatingMaterial",
                              "OnDraw", "OnPaint"}},
                    EventRow{"MateWithoutMatingMaterial",
                             {"k7/n1K5/8/3N4/8/8/8/8"},
                             D5,
                             B6,
                             {"OnLegalMove D5 B6", "OnCheck D5 B6", "OnMate D5 B6",
                              "OnNoMatingMaterial", "OnDraw", "OnPaint"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One move and the full log of painting calls and events it must produce, in order.
struct PaintRow {
  const char* name;
  Scene scene;
  Square from;
  Square to;
  Log log;
};

class PaintOrder : public GameTest, public testing::WithParamInterface<PaintRow> {};

// The view hears that the move starts once its origin is painted empty and
// while the piece still stands there; whether the piece slides then is the
// board's decision (tests/board/tst_animation.cpp).
TEST_P(PaintOrder, RepaintsExactlyWhatChanged) {
  const PaintRow& row = GetParam();
  Place(row.scene);
  ConnectEvents(game, view.log);
  ASSERT_TRUE(game.DoMove(row.from, row.to));
  // In every row the origin is painted before ShowMoveStarting, and the piece is drawn on its
  // target before OnLegalMove. A second changed square is handled after OnLegalMove: the rook's
  // corner is painted and the rook is drawn on f1 or d8 before OnCastle, the taken pawn's square
  // is painted after OnCapture, and the promoted piece is redrawn after OnPromotion.
  EXPECT_EQ(view.log, row.log);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PaintOrder,
    testing::Values(
        PaintRow{"Quiet",
                 {kStart},
                 E2,
                 E4,
                 {"PaintSquare E2", "ShowMoveStarting E2 E4 on-from:P", "PaintSquare E4",
                  "DrawPiece E4 P", "DrawGridLines", "OnLegalMove E2 E4", "OnPaint"}},
        PaintRow{"Promotion",
                 {"8/4P2k/8/8/8/8/8/K7"},
                 E7,
                 E8,
                 {"PaintSquare E7", "ShowMoveStarting E7 E8 on-from:P", "PaintSquare E8",
                  "DrawPiece E8 P", "DrawGridLines", "OnLegalMove E7 E8", "OnPromotion E7 E8 q",
                  "PaintSquare E8", "DrawPiece E8 Q", "DrawGridLines", "OnPaint"}},
        PaintRow{"EnPassant",
                 {"4k3/8/8/3Pp3/8/8/8/4K3", true, {}, E6},
                 D5,
                 E6,
                 {"PaintSquare D5", "ShowMoveStarting D5 E6 on-from:P", "PaintSquare E6",
                  "DrawPiece E6 P", "DrawGridLines", "OnLegalMove D5 E6", "OnCapture D5 E6 p",
                  "PaintSquare E5", "DrawGridLines", "OnPaint"}},
        PaintRow{"WhiteCastlingKingSide",
                 {kCastlingBoard, true, kAll},
                 E1,
                 G1,
                 {"PaintSquare E1", "ShowMoveStarting E1 G1 on-from:K", "PaintSquare G1",
                  "DrawPiece G1 K", "DrawGridLines", "OnLegalMove E1 G1", "PaintSquare H1",
                  "DrawPiece F1 R", "DrawGridLines", "OnCastle E1 G1", "OnPaint"}},
        PaintRow{"BlackCastlingQueenSide",
                 {kCastlingBoard, false, kAll},
                 E8,
                 C8,
                 {"PaintSquare E8", "ShowMoveStarting E8 C8 on-from:k", "PaintSquare C8",
                  "DrawPiece C8 k", "DrawGridLines", "OnLegalMove E8 C8", "PaintSquare A8",
                  "DrawPiece D8 r", "DrawGridLines", "OnCastle E8 C8", "OnPaint"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The white slot of move 1 holds the position before White's first move together with its from and
// to squares. The black slot holds the position after that move.
TEST_F(GameTest, FirstMoveRecordsTheStartAndMovesTheRecordEnd) {
  Play({{E2, E4}});
  const MoveInfo& start = game.HistorySlot(1, true);
  EXPECT_EQ(start.Board, std::string(kInitialPosition));
  EXPECT_EQ(start.Castling, kAll);
  EXPECT_EQ(start.EpSq, None);
  EXPECT_EQ(start.OldSq, E2);
  EXPECT_EQ(start.NewSq, E4);

  EXPECT_FALSE(game.WhiteToMove());
  // CurrentMove stays 1 after White's half-move and turns 2 only after Black replies.
  EXPECT_EQ(game.CurrentMove(), 1);
  // A double pawn step sets the en-passant square behind the pawn even though no enemy pawn stands
  // ready to take.
  EXPECT_EQ(game.EnPassant(), E3);
  EXPECT_EQ(game.HistoryLastMove(), 1);
  EXPECT_FALSE(game.HistoryLastWhite());
  const MoveInfo& after = game.HistorySlot(1, false);
  EXPECT_EQ(after.Board, game.Position());
  EXPECT_EQ(after.EpSq, E3);

  Play({{E7, E5}});
  EXPECT_TRUE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 2);
  EXPECT_EQ(game.EnPassant(), E6);
  EXPECT_EQ(game.HistoryLastMove(), 2);
  EXPECT_TRUE(game.HistoryLastWhite());
}

// During OnLegalMove the king already stands on g1, and the side, move number and history end are
// updated. The rook is still on h1 and the castling set is still complete; both change once the
// handler returns.
TEST_F(GameTest, LegalMoveHandlerSeesTheMovedPieceButNotTheMoveCompleted) {
  Place({"r3k2r/8/8/8/8/8/8/R3K2R", true, kAll, None});
  struct Seen {
    char onG1, onH1, onF1;
    bool white;
    int move, lastMove;
    bool lastWhite;
    CastleSet castling;
  } seen{};
  // DoMove passes the fixture's board as the sender, not the game.
  game.OnLegalMove = [&](TObject* sender, Square, Square) {
    EXPECT_EQ(sender, &board);
    seen = {game.PieceAt(G1),        game.PieceAt(H1),      game.PieceAt(F1),
            game.WhiteToMove(),      game.CurrentMove(),    game.HistoryLastMove(),
            game.HistoryLastWhite(), game.CastlingAllowed()};
  };
  Play({{E1, G1}});
  EXPECT_EQ(seen.onG1, 'K');
  EXPECT_EQ(seen.onH1, 'R');
  EXPECT_EQ(seen.onF1, ' ');
  EXPECT_FALSE(seen.white);
  EXPECT_EQ(seen.move, 1);
  EXPECT_EQ(seen.lastMove, 1);
  EXPECT_FALSE(seen.lastWhite);
  EXPECT_EQ(seen.castling, kAll);
  EXPECT_EQ(game.PieceAt(F1), 'R');
  EXPECT_EQ(game.CastlingAllowed(), (CastleSet{BlackKingSide, BlackQueenSide}));
}

// The handler still sees the pawn to be taken on e5 and the old en-passant square e6. The pawn is
// removed and the square cleared only afterwards.
TEST_F(GameTest, LegalMoveHandlerSeesTheOldEnPassantSquareAndTheUntakenPawn) {
  Place({"4k3/8/8/3Pp3/8/8/8/4K3", true, {}, E6});
  char onE5 = '?';
  Square ep = None;
  game.OnLegalMove = [&](TObject*, Square, Square) {
    onE5 = game.PieceAt(E5);
    ep = game.EnPassant();
  };
  Play({{D5, E6}});
  EXPECT_EQ(onE5, 'p');
  EXPECT_EQ(ep, E6);
  EXPECT_EQ(game.PieceAt(E5), ' ');
  EXPECT_EQ(game.EnPassant(), None);
}

// A move on the castling board by the given side, and the castling set expected after it when all
// four rights were granted.
struct CastlingSetRow {
  const char* name;
  bool white;
  Square from;
  Square to;
  CastleSet after;
};

class CastlingSetUpdate : public GameTest, public testing::WithParamInterface<CastlingSetRow> {};

// The square left and a rook corner captured on both count: each drops the rights tied to that
// square.
TEST_P(CastlingSetUpdate, RemovesMembersByTheSquareLeft) {
  Place({kCastlingBoard, GetParam().white, kAll});
  Play({{GetParam().from, GetParam().to}});
  EXPECT_EQ(game.CastlingAllowed(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, CastlingSetUpdate,
    testing::Values(
        CastlingSetRow{"RookA1", true, A1, A2, {WhiteKingSide, BlackKingSide, BlackQueenSide}},
        CastlingSetRow{"KingE1", true, E1, E2, {BlackKingSide, BlackQueenSide}},
        CastlingSetRow{"RookH1", true, H1, H2, {WhiteQueenSide, BlackKingSide, BlackQueenSide}},
        CastlingSetRow{"Castled", true, E1, G1, {BlackKingSide, BlackQueenSide}},
        CastlingSetRow{"RookA8", false, A8, A7, {WhiteKingSide, WhiteQueenSide, BlackKingSide}},
        CastlingSetRow{"KingE8", false, E8, D7, {WhiteKingSide, WhiteQueenSide}},
        CastlingSetRow{"RookH8", false, H8, H7, {WhiteKingSide, WhiteQueenSide, BlackQueenSide}},
        // A rook taken on its corner takes its castling along (the rook
        // leaving h8 gives up Black's king side as well).
        CastlingSetRow{
            "CaptureOnH1CancelsWhiteKingSide", false, H8, H1, {WhiteQueenSide, BlackQueenSide}},
        CastlingSetRow{
            "CaptureOnA8CancelsBlackQueenSide", true, A1, A8, {WhiteKingSide, BlackKingSide}}),
    [](const auto& info) { return std::string(info.param.name); });

// A move that DoMove must refuse in the position after e2-e4 e7-e5, with White to move.
struct RefusedRow {
  const char* name;
  Square from;
  Square to;
};

class RefusedMove : public GameTest, public testing::WithParamInterface<RefusedRow> {};

TEST_P(RefusedMove, ChangesNothingButGameOver) {
  Play({{E2, E4}, {E7, E5}});
  ConnectEvents(game, view.log);
  // Position and move list are saved before the attempt, and all of them must come out as they
  // were, together with the side, the move number, the en-passant square and the history end.
  const std::string position = game.Position();
  const Log list = MoveList();
  view.log.clear();

  EXPECT_FALSE(game.DoMove(GetParam().from, GetParam().to));

  // A refusal raises no event and paints nothing.
  EXPECT_TRUE(view.log.empty());
  EXPECT_EQ(game.Position(), position);
  EXPECT_TRUE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 2);
  EXPECT_EQ(game.EnPassant(), E6);
  EXPECT_EQ(game.HistoryLastMove(), 2);
  EXPECT_EQ(MoveList(), list);
}

INSTANTIATE_TEST_SUITE_P(Moves, RefusedMove,
                         testing::Values(RefusedRow{"PawnThreeSquares", D2, D5},
                                         RefusedRow{"BlackPiece", D7, D6},
                                         RefusedRow{"EmptySquare", E3, E4},
                                         RefusedRow{"NoSquare", None, E4},
                                         RefusedRow{"OffTheBoard", E2, static_cast<Square>(99)}),
                         [](const auto& info) { return std::string(info.param.name); });

// MakeMove wraps DoMove in StopThinking and ResumeThinking even when the move is refused. The
// second e2-e4 fails because Black is to move and e2 is empty.
TEST_F(GameTest, MakeMoveStopsAndResumesThinkingAroundDoMove) {
  EXPECT_TRUE(game.MakeMove(E2, E4));
  EXPECT_EQ(view.log.front(), "StopThinking");
  EXPECT_EQ(view.log.back(), "ResumeThinking");
  view.log.clear();
  EXPECT_FALSE(game.MakeMove(E2, E4));
  EXPECT_EQ(view.log, (Log{"StopThinking", "ResumeThinking"}));
}

// Without an OnPromotion handler the piece is a queen, upper case for White on e8 and lower case
// for Black on d1.
TEST_F(GameTest, WithoutPromotionHandlerPawnsBecomeQueens) {
  Place({"8/4P2k/8/8/8/8/3p4/K7"});
  Play({{E7, E8}, {D2, D1}});
  EXPECT_EQ(game.PieceAt(E8), 'Q');
  EXPECT_EQ(game.PieceAt(D1), 'q');
}

TEST_F(GameTest, PromotionHandlersChoiceStaysInForce) {
  Place({"8/4P2k/8/8/8/8/3p4/K7"});
  std::string offered;
  // The handler gets the current promotion piece by reference. It first sees 'q' and swaps it for
  // 'n'; the next promotion is offered 'n' because the game keeps that choice as its promotion
  // piece.
  game.OnPromotion = [&](TObject*, Square, Square, char& piece) {
    offered += piece;
    if (piece == 'q') piece = 'n';
  };
  Play({{E7, E8}, {D2, D1}});
  EXPECT_EQ(offered, "qn");
  EXPECT_EQ(game.PieceAt(E8), 'N');
  EXPECT_EQ(game.PieceAt(D1), 'n');
  EXPECT_EQ(game.PromotionPiece(), 'n');
}

// The letter set on the game, and the letters expected on e8 and e1 after promoting there.
struct PromoteRow {
  char piece;
  char onRank8;
  char onRank1;
};

class PromotePawnLetters : public GameTest, public testing::WithParamInterface<PromoteRow> {};

// PromotePawn re-cases the letter by rank and repaints the square. For '1', upper-casing leaves
// '1' (49), and adding 32 gives 81, which is 'Q', so e1 gets 'Q'.
TEST_P(PromotePawnLetters, UpperCaseOnRank8LowerCaseOnRank1) {
  game.SetPromotionPiece(GetParam().piece);
  game.PromotePawn(E8);
  game.PromotePawn(E1);
  EXPECT_EQ(game.PieceAt(E8), GetParam().onRank8);
  EXPECT_EQ(game.PieceAt(E1), GetParam().onRank1);
  EXPECT_EQ(view.log, (Log{"PaintSquare E8", "DrawPiece E8 " + std::string(1, GetParam().onRank8),
                           "DrawGridLines", "PaintSquare E1",
                           "DrawPiece E1 " + std::string(1, GetParam().onRank1), "DrawGridLines"}));
}

// Letters other than the four pieces are stored as given, only re-cased:
// the case change adds 32 to the upper-cased letter, whatever it is.
INSTANTIATE_TEST_SUITE_P(Letters, PromotePawnLetters,
                         testing::Values(PromoteRow{'q', 'Q', 'q'}, PromoteRow{'N', 'N', 'n'},
                                         PromoteRow{'r', 'R', 'r'}, PromoteRow{'b', 'B', 'b'},
                                         PromoteRow{'x', 'X', 'x'}, PromoteRow{'1', '1', 'Q'}));

// On e2 the pawn stays and the square is only repainted. Squares 0, 65, 66 and 255 lie off the
// board, so nothing is painted and the guard cells at both ends stay intact.
TEST_F(GameTest, PromotePawnOffTheLastRanksOnlyRepaintsAndOffTheBoardDoesNothing) {
  game.PromotePawn(E2);
  EXPECT_EQ(game.PieceAt(E2), 'P');
  EXPECT_EQ(view.log, (Log{"PaintSquare E2", "DrawPiece E2 P", "DrawGridLines"}));
  view.log.clear();
  for (int n : {0, 65, 66, 255}) game.PromotePawn(ToSquare(n));
  EXPECT_TRUE(view.log.empty());
  EXPECT_EQ(game.Squares()[0], '_');
  EXPECT_EQ(game.Squares()[65], '\0');
}

}  // namespace

namespace {

// The handler clears OnLegalMove and then reads a captured string long enough to need heap
// storage. The test passes only if the running handler stays alive after the assignment that
// replaces it.
TEST_F(GameTest, HandlerMayReplaceOrClearItsOwnEventWhileItRuns) {
  std::string seen;
  const std::string tag = "first handler with enough state to live on the heap";
  game.OnLegalMove = [&, tag](TObject*, Square, Square) {
    game.OnLegalMove = nullptr;  // destroys the running handler's original
    seen = tag;                  // uses the captured state afterwards
  };
  ASSERT_TRUE(game.DoMove(Square::E2, Square::E4));
  EXPECT_EQ(seen, tag);
  // The cleared handler is still cleared once DoMove returns.
  EXPECT_FALSE(game.OnLegalMove);
}

}  // namespace
