// What the game model asks of the picture of the board: painting, and the
// news that a move is about to be made, so that the picture may show it on
// its way. Whether and how a move is shown moving is the picture's business;
// stopping the engine is ThinkingSwitch's.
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
  /// The move from `from` to `to` is about to be made: `from` has just been
  /// painted empty, while the game's squares still hold the piece on `from`.
  /// Once this returns the model moves the letter and paints it on `to`. The
  /// board may slide the piece here; a view that shows nothing in between
  /// does nothing.
  virtual void ShowMoveStarting(Square from, Square to) = 0;
};

}  // namespace zarbel
