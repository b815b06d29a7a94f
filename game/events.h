// The event types of the game. An event is an optional callback: an empty
// std::function means "no handler", and such an event is skipped. Whether an
// event has a handler matters (a mate or draw marks the game over only when
// it is handled). The sender comes first and is the board.
#pragma once

#include <functional>

#include "game/square.h"
#include "game/tobject.h"

using TMoveEvent = std::function<void(TObject* Sender, Square oldSq, Square newSq)>;
using TCaptureEvent =
    std::function<void(TObject* Sender, Square oldSq, Square newSq, char CapturedPiece)>;
using TOneSquareEvent = std::function<void(TObject* Sender, Square square)>;
// NewPiece refers to the game's own promotion letter: a value the handler
// leaves there stays in force for every later promotion.
using TPromotionEvent =
    std::function<void(TObject* Sender, Square oldSq, Square newSq, char& NewPiece)>;
using TNotifyEvent = std::function<void(TObject* Sender)>;
