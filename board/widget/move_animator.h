#pragma once

#include <zarbelschach/square.h>
#include "board/core/board_geometry.h"
#include "board/core/piece_sets.h"
#include "game/chess_game.h"
#include "toolkit/floating_image.h"

class QWidget;

namespace zarbel {

/// The slide of a move (whether a move slides is the controller's decision):
/// the piece's image floats from one square to the other,
/// one pixel per step, over the window that holds the board. Points are in
/// that window's coordinates. No events are handled while a piece slides;
/// between the steps of a slide with a delay the UI thread sleeps.
class MoveAnimator {
 public:
  /// `board` is the widget the squares lie on; `floating` is the image it
  /// shares with dragging. All must outlive the animator.
  MoveAnimator(QWidget& board, FloatingImage& floating, const BoardGeometry& geometry,
               const PieceSets& pieces, const ChessGame& game)
      : board_(board), floating_(floating), geometry_(geometry), pieces_(pieces), game_(game) {}

  /// Least duration of one one-pixel step of a slide in ms; 0 or less: none.
  int AnimationDelay() const { return animationDelay_; }
  void SetAnimationDelay(int value) { animationDelay_ = value; }

  /// Slides the piece that stands on `from` to `to`. An image already afloat
  /// belongs to a drag of the person: then nothing slides and that image goes.
  void AnimateMove(Square from, Square to, int delay);
  void SlideHorizontal(int x1, int x2, int delay, int y);
  void SlideVertical(int y1, int y2, int delay, int x);
  void SlideStraight(int x1, int y1, int x2, int y2, int delay);

 private:
  void Step(int x, int y, int delay);

  QWidget& board_;
  FloatingImage& floating_;
  const BoardGeometry& geometry_;
  const PieceSets& pieces_;
  const ChessGame& game_;
  int animationDelay_ = 0;
};

}  // namespace zarbel
