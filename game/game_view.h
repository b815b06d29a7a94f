// What the game model asks of the picture of the board: painting, the
// animated slide of a move, and the few settings of the board that decide
// whether a move slides. Stopping the engine is ThinkingSwitch's business.
#pragma once

#include <zarbelschach/square.h>

namespace zarbel {

/// Implemented by the board widget; tests use a recording fake. All calls come
/// on the user-interface thread, never while the game holds its shared mutex.
/// Painting calls may read the game's squares (they already show the change
/// being painted, except where noted).
class GameView {
 public:
  virtual ~GameView() = default;

  /// Paints the whole board at once (frame, squares, every piece).
  virtual void PaintBoard() = 0;
  /// Paints the square's background as if it were empty.
  virtual void PaintSquare(Square sq) = 0;
  /// Draws the piece of this letter on the square over what is already there.
  virtual void DrawPiece(Square sq, char letter) = 0;
  /// Redraws the inner grid lines (after single squares were repainted).
  virtual void DrawGridLines() = 0;
  /// Slides the piece that still stands on `from` to `to`, each one-pixel step
  /// lasting more than `delay` ms when delay > 0. Called with `from` already
  /// painted empty; the model moves the letter afterwards.
  virtual void AnimateMove(Square from, Square to, int delay) = 0;

  /// The square where the last drag began and the square of the last accepted
  /// drop: a move with exactly these squares was just dropped and is not slid.
  ///@{
  virtual Square DragFromSquare() const = 0;
  virtual Square DropSquare() const = 0;
  ///@}
  /// Whether moves that were not just dropped slide, and how slowly.
  ///@{
  virtual bool AnimateMoves() const = 0;
  virtual int AnimationDelay() const = 0;
  ///@}
};

}  // namespace zarbel
