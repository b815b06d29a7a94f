// Feeds the game model any position text followed by any sequence of
// operations with any arguments: raw square bytes, move numbers, promotion
// letters, texts, and event handlers that re-enter the game. The model must
// neither crash nor touch memory outside its own, must never hand the view a
// square off the board, and must keep its basic invariants.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/chess_game.h"
#include "game/rules.h"
#include "game/thinking_switch.h"

using namespace zarbel;

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

class CheckingView : public GameView, public ThinkingSwitch {
 public:
  void PaintBoard() override {}
  void PaintSquare(Square sq) override { Require(IsBoardSquare(sq)); }
  void DrawPiece(Square sq, char) override { Require(IsBoardSquare(sq)); }
  void DrawGridLines() override {}
  // A move starts only from a square that still holds its piece.
  void ShowMoveStarting(Square from, Square to) override {
    Require(IsBoardSquare(from) && IsBoardSquare(to));
    Require(game == nullptr || game->PieceAt(from) != kBlank);
  }
  void StopThinking() override {}
  void ResumeThinking() override {}

  const ChessGame* game = nullptr;
};

void CheckInvariants(const ChessGame& game) {
  Require(game.Squares()[65] == '\0');
  Require(game.Position().size() == 64);
  Require(game.CurrentMove() >= 1);
  Require(game.CurrentMove() <= game.HistoryLastMove());
  Require(game.History().size() > static_cast<std::size_t>(game.HistoryLastMove()));
  const ChessPosition snapshot = game.SharedSnapshot();
  Require(std::string(snapshot.Text()) == game.Position());
  Require(snapshot == game.CurrentPosition());
}

// The k-th legal move, so that the fuzzer can also play real games.
bool PlayLegalMove(ChessGame& game, std::size_t k) {
  std::vector<std::pair<Square, Square>> moves;
  const int side = game.WhiteToMove() ? kWhitePiece : kBlackPiece;
  for (int f = 1; f <= 64; ++f) {
    if (PieceColor(game.CurrentPosition(), ToSquare(f)) != side) continue;
    for (int t = 1; t <= 64; ++t) {
      if (game.IsLegalMove(ToSquare(f), ToSquare(t))) moves.emplace_back(ToSquare(f), ToSquare(t));
    }
  }
  if (moves.empty()) return false;
  const auto [from, to] = moves[k % moves.size()];
  Require(game.DoMove(from, to));
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  CheckingView view;
  TObject sender;
  ChessGame game(view, view, &sender);
  view.game = &game;

  char promotionLetter = 'q';
  int reentry = 0;  // what the OnLegalMove handler does: 0 nothing
  game.OnPromotion = [&](TObject*, Square, Square, char& piece) { piece = promotionLetter; };
  game.OnLegalMove = [&](TObject*, Square, Square) {
    const int what = reentry;
    reentry = 0;  // one re-entry per assignment, so play cannot recurse forever
    if (what == 1) game.TakeBackMove();
    if (what == 2) game.NewGame();
    if (what == 3) game.SetPosition("8/8/8/8/8/8/8/8");
    if (what == 4) game.GoToMove(1, true);
  };
  std::vector<std::string> list;

  game.SetPosition(in.ConsumeRandomLengthString(100));
  CheckInvariants(game);

  int operations = 0;
  while (in.remaining_bytes() > 0 && operations++ < 200) {
    const Square a = static_cast<Square>(in.ConsumeIntegral<std::uint8_t>());
    const Square b = static_cast<Square>(in.ConsumeIntegral<std::uint8_t>());
    switch (in.ConsumeIntegralInRange(0, 16)) {
      case 0:
        game.DoMove(a, b);
        break;
      case 1:
        game.MakeMove(a, b);
        break;
      case 2:
        game.TakeBackMove();
        break;
      case 3:
        game.GoToMove(in.ConsumeIntegral<int>(), in.ConsumeBool());
        break;
      case 4:
        game.SetWhiteToMove(in.ConsumeBool());
        break;
      case 5:
        game.SetEnPassant(a);
        break;
      case 6:
        game.SetCastlingAllowed(CastleSet(static_cast<std::uint8_t>(b)));
        break;
      case 7:
        game.SetPromotionPiece(static_cast<char>(SquareNumber(a)));
        break;
      case 8:
        promotionLetter = static_cast<char>(SquareNumber(b));
        break;
      case 9:
        game.SetPosition(in.ConsumeRandomLengthString(100));
        break;
      case 10:
        game.NewGame();
        break;
      case 11: {
        game.IsLegalMove(a, b);
        const ChessPosition& now = game.CurrentPosition();
        PawnCanMove(now, a, b);
        KnightCanMove(now, a, b);
        QueenCanMove(now, a, b);
        KingCanMove(now, a, b);
        KingAttackedAfter(now, a, b, true);
        KingAttackedAfter(now, a, b, false);
        PieceColor(now, a);
        game.PieceAt(b);
        break;
      }
      case 12:
        game.PromotePawn(a);
        break;
      case 13:
        game.RedrawChangedSquares(in.ConsumeRandomLengthString(100));
        break;
      case 14:
        list.clear();
        game.GetMoveList(list);
        game.HasLegalMove();
        game.IsThreefoldRepetition();
        game.NoMatingMaterial();
        game.SideToMoveInCheck();
        game.HistorySlot(in.ConsumeIntegral<int>(), in.ConsumeBool());
        game.SetCurrentMove(in.ConsumeIntegral<int>());
        break;
      case 15:
        reentry = SquareNumber(a) % 5;
        break;
      default:
        PlayLegalMove(game, SquareNumber(a) * 256u + SquareNumber(b));
        break;
    }
    CheckInvariants(game);
  }
  return 0;
}
