// A second audience for the game's events, beside the handlers a program
// assigns: the board turns them into Qt signals. Told right after each event,
// whether or not the event has a handler, so a listener never counts as a
// handler where the rules ask whether an event has one.
#pragma once

#include <zarbelschach/square.h>

namespace zarbel {

/// Called on the user-interface thread, never while the game holds its
/// shared mutex, in the order of the events.
class GameListener {
 public:
  virtual ~GameListener() = default;

  virtual void LegalMove(Square from, Square to) = 0;
  virtual void Capture(Square from, Square to, char piece) = 0;
  /// `piece` is the letter the pawn turned into.
  virtual void Promotion(Square from, Square to, char piece) = 0;
  virtual void Castle(Square from, Square to) = 0;
  virtual void Check(Square from, Square to) = 0;
  /// Told at every mate, also when OnMate has no handler.
  virtual void Mate(Square from, Square to) = 0;
  virtual void StaleMate(Square from, Square to) = 0;
  virtual void NoMatingMaterial() = 0;
  virtual void ThreefoldPosition() = 0;
  /// Told at every draw (stalemate, material, repetition), also when OnDraw
  /// has no handler.
  virtual void Draw() = 0;
  /// The move is complete: told after its last event (OnPaint).
  virtual void MoveMade(Square from, Square to) = 0;
};

}  // namespace zarbel
