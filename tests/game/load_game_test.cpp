/*
 * Checks that ChessGame::LoadGame builds the same record as play does, quietly and all at once.
 * PlayThroughMakeMove replays a PgnGame through the position setters and MakeMove on a second
 * game, and ExpectSameRecord compares every History entry and the state derived from it. Seeded
 * random games compare a loaded game against that replay and check PositionAfter against DoMove.
 * Further tests cover a game begun by Black, refused loads that must leave the current game and
 * view untouched, and records longer than History's starting size.
 */
#include <gtest/gtest.h>

#include "game/fen.h"
#include "game/pgn.h"
#include "game/san.h"
#include "tests/game/game_fixture.h"
#include "tests/game/long_game.h"
#include "tests/game/random_game.h"

using namespace zarbel;

namespace {

using enum Square;
using Log = std::vector<std::string>;

// The game played the long way: the start written through the position
// properties after NewGame, then every move through MakeMove.
void PlayThroughMakeMove(ChessGame& game, const PgnGame& pgn) {
  // NewGame comes first so nothing from an earlier record or position carries into the replay.
  game.NewGame();
  game.SetPosition(pgn.start.Text());
  game.SetWhiteToMove(pgn.start.whiteToMove);
  game.SetCastlingAllowed(pgn.start.castling);
  if (pgn.start.enPassant != None) game.SetEnPassant(pgn.start.enPassant);
  for (const ChessMove& move : pgn.moves) {
    // MakeMove takes only the two squares, so a promoting move needs the piece set beforehand;
    // moves without a promotion leave the last piece set.
    if (move.promotion != '\0') game.SetPromotionPiece(move.promotion);
    ASSERT_TRUE(game.MakeMove(move.from, move.to));
  }
}

// History is indexed by move number and then side; both sides of every entry are compared, and the
// sizes must match, so both records must have grown the same way.
void ExpectSameRecord(const ChessGame& a, const ChessGame& b) {
  ASSERT_EQ(a.History().size(), b.History().size());
  for (std::size_t n = 0; n < a.History().size(); ++n) {
    for (std::size_t side = 0; side < 2; ++side) {
      const MoveInfo& x = a.History()[n][side];
      const MoveInfo& y = b.History()[n][side];
      EXPECT_EQ(x.Board, y.Board) << n << "/" << side;
      EXPECT_EQ(x.Castling, y.Castling) << n << "/" << side;
      EXPECT_EQ(x.OldSq, y.OldSq) << n << "/" << side;
      EXPECT_EQ(x.NewSq, y.NewSq) << n << "/" << side;
      EXPECT_EQ(x.EpSq, y.EpSq) << n << "/" << side;
    }
  }
  EXPECT_EQ(a.HistoryLastMove(), b.HistoryLastMove());
  EXPECT_EQ(a.HistoryLastWhite(), b.HistoryLastWhite());
  EXPECT_EQ(a.CurrentPosition(), b.CurrentPosition());
  EXPECT_EQ(a.CurrentMove(), b.CurrentMove());
  EXPECT_EQ(a.IsThreefoldRepetition(), b.IsThreefoldRepetition());
  std::vector<std::string> listA;
  std::vector<std::string> listB;
  a.GetMoveList(listA);
  b.GetMoveList(listB);
  EXPECT_EQ(listA, listB);
}

TEST_F(GameTest, LoadedGameEqualsTheOneMadeMoveByMove) {
  // The replayed game reports to a SilentView, so only the fixture game's calls reach the
  // recording log.
  SilentView silent;
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    const auto& starts = RandomGameStarts();
    const PgnGame pgn = PlayRandomGame(starts[seed % starts.size()], seed);
    ChessGame played(silent, silent, nullptr);
    PlayThroughMakeMove(played, pgn);

    // Events are connected into the same log, which is cleared afterwards so that only the calls
    // made by LoadGame are counted.
    ConnectEvents(game, view.log);
    view.log.clear();
    // Set before the load and checked after it: loading promoting moves must not change the
    // player's chosen promotion piece.
    game.SetPromotionPiece('b');
    ASSERT_EQ(game.LoadGame(pgn.start, pgn.moves), std::nullopt) << seed;
    // No event, no slide, no square by square: one stop and one repaint.
    EXPECT_EQ(view.log, (Log{"StopThinking", "PaintBoard"})) << seed;
    EXPECT_EQ(game.PromotionPiece(), 'b');
    ExpectSameRecord(game, played);
    // And the record goes on as play would have written it.
    EXPECT_EQ(game.TakeBackMove(), played.TakeBackMove());
    EXPECT_EQ(game.CurrentPosition(), played.CurrentPosition());
  }
}

TEST(PositionAfter, AgreesWithDoMoveOverRandomGames) {
  for (std::uint32_t seed = 100; seed < 130; ++seed) {
    const auto& starts = RandomGameStarts();
    const PgnGame pgn = PlayRandomGame(starts[seed % starts.size()], seed);
    SilentView silent;
    ChessGame game(silent, silent, nullptr);
    ASSERT_EQ(game.LoadGame(pgn.start, {}), std::nullopt);
    for (const ChessMove& move : pgn.moves) {
      const ChessPosition expected = PositionAfter(game.CurrentPosition(), move);
      // DoMove takes no piece, so the move's own promotion is set first, with 'q' for moves that
      // do not promote.
      game.SetPromotionPiece(move.promotion == '\0' ? 'q' : move.promotion);
      ASSERT_TRUE(game.DoMove(move.from, move.to));
      ASSERT_EQ(game.CurrentPosition(), expected) << ToFen(expected);
    }
  }
}

TEST_F(GameTest, LoadingAGameBegunByBlackListsTheSkippedTurn) {
  ChessPosition start = ChessPosition::Initial();
  start.whiteToMove = false;
  ASSERT_EQ(game.LoadGame(start, std::vector<ChessMove>{{E7, E5}, {G1, F3}}), std::nullopt);
  // The first entry stands for White's skipped turn, Black's move follows on its own padded by 14
  // spaces, and after White's G1-F3 it is move 2 with Black to move.
  EXPECT_EQ(MoveList(), (Log{"1. ...", std::string(14, ' ') + "E7-E5", "2. G1-F3"}));
  EXPECT_EQ(game.CurrentMove(), 2);
  EXPECT_FALSE(game.WhiteToMove());
}

struct RefusedLoad {
  const char* name;
  const char* fen;
  std::vector<ChessMove> moves;
  int moveNumber;
  bool white;
  const char* moveText;
  const char* reason;
};

TEST_F(GameTest, RefusedLoadChangesNothingAndCallsNothing) {
  const char* initial = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  const char* promotion = "8/4P3/8/7k/8/8/8/4K3 w - - 0 1";
  // In the Illegal row the third half-move is White's second, hence move 2 and White.
  const RefusedLoad rows[] = {
      {"Illegal", initial, {{E2, E4}, {E7, E5}, {E1, E3}}, 2, true, "e1e3", "not legal"},
      {"NoPieceNamed", promotion, {{E7, E8}}, 1, true, "e7e8", "needs a piece"},
      {"KingIsNoPromotion", promotion, {{E7, E8, 'K'}}, 1, true, "e7e8K", "needs a piece"},
      {"NeedlessPiece", initial, {{E2, E4, 'Q'}}, 1, true, "e4", "no promotion"},
  };
  // A game is played first so that each refused load can be shown to leave it in place.
  Play({{D2, D4}, {D7, D5}});
  const ChessPosition before = game.CurrentPosition();
  const Log listBefore = MoveList();
  for (const RefusedLoad& row : rows) {
    ChessPosition start;
    ASSERT_EQ(ParseFen(row.fen, start), std::nullopt);
    // Cleared per row, so any call to the view during a refused load shows up.
    view.log.clear();
    const auto error = game.LoadGame(start, row.moves);
    ASSERT_TRUE(error.has_value()) << row.name;
    EXPECT_EQ(error->moveNumber, row.moveNumber) << row.name;
    EXPECT_EQ(error->white, row.white) << row.name;
    EXPECT_EQ(error->moveText, row.moveText) << row.name;
    EXPECT_NE(error->reason.find(row.reason), std::string::npos)
        << row.name << ": " << error->reason;
    EXPECT_TRUE(view.log.empty()) << row.name;
    EXPECT_EQ(game.CurrentPosition(), before) << row.name;
    EXPECT_EQ(MoveList(), listBefore) << row.name;
  }
}

TEST_F(GameTest, RecordGrowsPastMove256ForALoadedGame) {
  // A long game without repetition: 1024 half-moves end at (513, White);
  // the record grows as it does in play, and every position is there.
  const LongGame longGame = PlayLongGame(1024, 7);
  ASSERT_EQ(longGame.moves.size(), 1024u);
  std::vector<ChessMove> moves;
  for (auto [from, to] : longGame.moves) moves.push_back({from, to});

  ASSERT_EQ(game.LoadGame(ChessPosition::Initial(), moves), std::nullopt);
  EXPECT_EQ(game.HistoryLastMove(), 513);
  EXPECT_TRUE(game.HistoryLastWhite());
  EXPECT_EQ(game.Position(), longGame.positions[1024]);
  EXPECT_EQ(MoveList().size(), 1024u);
  // Black to move at move 300 comes after 299 full moves plus White's 300th, 599 half-moves, hence
  // positions[599].
  ASSERT_TRUE(game.GoToMove(300, false));
  EXPECT_EQ(game.Position(), longGame.positions[599]);

  // A game under 256 moves keeps the record's first size.
  moves.resize(100);
  ASSERT_EQ(game.LoadGame(ChessPosition::Initial(), moves), std::nullopt);
  // The record is rebuilt at 257 entries for the shorter game rather than keeping the size the
  // 1024-half-move load reached.
  EXPECT_EQ(game.History().size(), 257u);
}

}  // namespace
