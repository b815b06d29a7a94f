// The board for screen readers, through Qt's accessibility layer: a table
// of 64 cells in the order they are seen (the top row first), each named by
// its square and what stands on it; the board's description tells the
// position and whose turn it is; the keyboard cursor is the focused cell;
// every move is announced as a change of the board's name, the event that
// screen readers speak (Qt 6.4 has no announcement event of its own).
// Both front ends register their board here; one factory serves both.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include <zarbelschach/square.h>

class QWindow;

namespace zarbel {

class BoardGeometry;
class BoardMarks;
class BoardSpeech;
class ChessGame;

/// What the accessible board asks of its front end.
class AccessibleBoardHost {
 public:
  virtual ~AccessibleBoardHost() = default;
  /// The widget or the item.
  virtual QObject* BoardObject() const = 0;
  /// The accessible object that holds the board (its window or container).
  virtual QAccessibleInterface* ParentInterface() const = 0;
  virtual QWindow* BoardWindow() const = 0;
  /// A point of the board's own coordinates (logical pixels) on the screen.
  virtual QPoint MapToScreen(QPoint local) const = 0;
  /// The board's size in its own coordinates.
  virtual QSize BoardSize() const = 0;
  virtual const BoardGeometry& Geometry() const = 0;
  virtual const ChessGame& Game() const = 0;
  virtual const BoardMarks& Marks() const = 0;
  virtual const BoardSpeech& Speech() const = 0;
  /// The board takes the keyboard focus (keyboard moves are on).
  virtual bool Focusable() const = 0;
  virtual bool HasFocus() const = 0;
  virtual bool Visible() const = 0;
  /// The sentence of the last move; empty before the first.
  virtual QString Announcement() const = 0;
};

/// Makes `board` known to Qt's accessibility layer, answered by `host`
/// until UnregisterAccessibleBoard. The first call installs the factory.
void RegisterAccessibleBoard(QObject* board, AccessibleBoardHost* host);
void UnregisterAccessibleBoard(QObject* board);

/// The screen row and column of a square (0..7 each, the top row first).
int AccessibleRowOf(const BoardGeometry& geometry, Square sq);
int AccessibleColumnOf(const BoardGeometry& geometry, Square sq);
/// The child index (row * 8 + column) of a square.
int AccessibleIndexOf(const BoardGeometry& geometry, Square sq);
/// The square shown at a child index.
Square SquareOfAccessibleIndex(const BoardGeometry& geometry, int index);

/// The events the board sends, each only while an assistive technology
/// listens.
namespace accessible_events {
/// A move was made (its sentence is the board's name now): the cells that
/// changed, then the board's name and description.
void MoveAnnounced(QObject* board, const BoardGeometry& geometry,
                   const std::vector<Square>& changedSquares);
/// The keyboard cursor stands on `sq` and the board has the focus.
void CursorFocused(QObject* board, const BoardGeometry& geometry, Square sq);
/// The names of these cells changed (a selection, the promotion choice).
void CellsRenamed(QObject* board, const BoardGeometry& geometry,
                  const std::vector<Square>& squares);
/// The position changed without a move (a new game, a take-back).
void PositionChanged(QObject* board);
}  // namespace accessible_events

}  // namespace zarbel
