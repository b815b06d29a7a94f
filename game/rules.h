// The rules of chess as functions of a position: how each piece moves,
// whether a king is attacked, whether a move is legal, whether the side to
// move can move at all, check and the material rule. They judge any
// position and change nothing. The repetition rule needs the game record
// and belongs to ChessGame.
#pragma once

#include "game/chess_position.h"
#include <zarbelschach/square.h>

namespace zarbel {

// kWhitePiece, kBlackPiece or kNoPiece for what stands on the square;
// kNoPiece for None and any other value off the board.
int PieceColor(const ChessPosition& position, Square sq);

// The pieces' own rules of movement, judged for the piece on `from`,
// without the safety of the own king. False whenever a square is off the
// board. The pawn takes the en-passant square as a capture; the king's rule
// includes castling with its conditions on the board.
bool PawnCanMove(const ChessPosition& position, Square from, Square to);
bool KnightCanMove(const ChessPosition& position, Square from, Square to);
bool BishopCanMove(const ChessPosition& position, Square from, Square to);
bool RookCanMove(const ChessPosition& position, Square from, Square to);
bool QueenCanMove(const ChessPosition& position, Square from, Square to);
bool KingCanMove(const ChessPosition& position, Square from, Square to);

// Whether a piece of the given side could take on board square `sq` (pawns
// by their captures, the king from next door).
bool IsAttacked(const ChessPosition& position, Square sq, bool byBlack);

// True when the White (whiteKing) or Black king is attacked once the piece on
// `from` has moved to `to` (a pawn taken en passant is removed too). With
// from == to, or either square off the board, the board is tested as it
// stands. Without a White king the White test answers false, without a
// Black king the Black test answers true.
bool KingAttackedAfter(const ChessPosition& position, Square from, Square to, bool whiteKing);

// True when the side to move may play the piece on `from` to `to`, leaving
// repetition aside. Any Square values are accepted; squares off the board
// make the move illegal.
bool IsLegalMove(const ChessPosition& position, Square from, Square to);

// True when the side to move has at least one legal move (repetition aside).
bool HasLegalMove(const ChessPosition& position);

// The side to move is in check on the squares as they stand.
bool SideToMoveInCheck(const ChessPosition& position);

// Neither side has material to mate: with pawns, rooks and queens weighing
// 5, bishops 3 and knights 2, both sides' sums are below 5.
bool NoMatingMaterial(const ChessPosition& position);

}  // namespace zarbel
