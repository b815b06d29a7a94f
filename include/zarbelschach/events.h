// The event types of the game. An event is an optional callback: an empty
// std::function means "no handler", and such an event is skipped. Whether an
// event has a handler matters (a mate or draw marks the game over only when
// it is handled). The sender comes first and is the board.
#pragma once

#include <functional>
#include <utility>

#include <zarbelschach/square.h>
#include <zarbelschach/tobject.h>

namespace zarbel {

using TMoveEvent = std::function<void(TObject* Sender, Square oldSq, Square newSq)>;
using TCaptureEvent =
    std::function<void(TObject* Sender, Square oldSq, Square newSq, char CapturedPiece)>;
using TOneSquareEvent = std::function<void(TObject* Sender, Square square)>;
/// NewPiece refers to the game's own promotion letter: a value the handler
/// leaves there stays in force for every later promotion.
using TPromotionEvent =
    std::function<void(TObject* Sender, Square oldSq, Square newSq, char& NewPiece)>;
using TNotifyEvent = std::function<void(TObject* Sender)>;

/// Calls the handler, if any, through a copy, so that a handler may assign or
/// clear its own event while it runs.
template <typename Event, typename... Args>
void RaiseEvent(const Event& event, Args&&... args) {
  if (!event) return;
  const Event handler = event;
  handler(std::forward<Args>(args)...);
}

}  // namespace zarbel
