/*
 * Turns engine moves into long algebraic text, copies the engine board into a ChessPosition, and
 * plays a text move. PlayMoveText loads the position, generates the moves at ply 0, and matches
 * each one's MoveText against the input. On a legal match it exports the board and then takes the
 * move back.
 */
#include "engine/position_text.h"

#include "game/fen.h"

namespace zarbel::engine {

std::string MoveText(EngineMove move) {
  std::string text =
      SquareName(SquareOfEngineIndex(move.From)) + SquareName(SquareOfEngineIndex(move.To));
  if (move.Flags & PromotionFlag) {
    constexpr std::string_view kLetters = " nbrq";
    // Promote indexes kLetters directly, so 1 (knight) gives 'n' and 4 (queen) gives 'q'; any
    // other value prints '?'.
    text += move.Promote >= 1 && move.Promote <= 4 ? kLetters[move.Promote] : '?';
  }
  return text;
}

ChessPosition ExportPosition(const ChessEngine& engine) {
  constexpr std::string_view kWhiteLetters = "PNBRQK";
  constexpr std::string_view kBlackLetters = "pnbrqk";
  ChessPosition position;
  for (int s = 0; s < 64; ++s) {
    const int piece = engine.BoardPiece[s];
    const int color = engine.BoardColor[s];
    char c = ' ';
    // kEmpty (6) falls outside 0..5, so the square stays blank.
    if (piece >= kPawn && piece <= kKing) {
      if (color == kWhite) c = kWhiteLetters[piece];
      if (color == kBlack) c = kBlackLetters[piece];
    }
    position.Set(SquareOfEngineIndex(s), c);
  }
  position.whiteToMove = engine.SideToMove == kWhite;
  position.castling = CastleSet(static_cast<std::uint8_t>(engine.CastleRights & 15));
  position.enPassant = SquareOfEngineIndex(engine.EnPassantSquare);
  return position;
}

bool PlayMoveText(ChessEngine& engine, ChessPosition& position, std::string_view text,
                  std::string& error) {
  const bool wellFormed =
      (text.size() == 4 || text.size() == 5) &&
      ParseSquareName(text.substr(0, 2)) != Square::None &&
      ParseSquareName(text.substr(2, 2)) != Square::None &&
      (text.size() == 4 || std::string_view("nbrq").find(text[4]) != std::string_view::npos);
  if (!wellFormed) {
    error = "malformed move " + QuoteInput(text);
    return false;
  }
  engine.ImportPosition(position);
  engine.GenerateMoves();
  for (int i = engine.FirstMove[0]; i < engine.EndMove[0]; ++i) {
    const EngineMove move = engine.MoveStack[i].Move;
    // "e7e8" without a letter never equals a promotion's text, so it ends as an illegal move.
    if (MoveText(move) != text) continue;
    // A matching move that TryMove refuses ends the scan and is reported as illegal.
    if (!engine.TryMove(move)) break;
    // Exported before UndoMove, while the engine board still shows the move.
    position = ExportPosition(engine);
    engine.UndoMove();
    return true;
  }
  error = "illegal move " + QuoteInput(text);
  return false;
}

}  // namespace zarbel::engine
