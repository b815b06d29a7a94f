#pragma once

#include "toolkit/qt_cursor_shapes.h"
#include <zarbelschach/input_types.h>

class QWidget;

namespace zarbel {

/// A widget that takes part in drags of the DragService: as the source of a
/// drag, as a control the pointer passes over, or both. Widgets that do not
/// implement it refuse every drop.
class DragClient {
 public:
  virtual ~DragClient() = default;

  /// The widget this client is.
  virtual QWidget* DragWidget() = 0;

  // ---- As the source of a drag.
  /// The left-button press that began the drag is completed as if the button
  /// had been released at (x, y) (widget coordinates): click and release
  /// handling run now, before the service takes the mouse.
  virtual void DragCompletePress(int x, int y) = 0;
  /// The drag has begun (pending until the pointer moves far enough).
  virtual void DragStarted() = 0;
  /// No control took the drop.
  virtual void DragCanceled() = 0;
  /// The drag is over: `target` took the drop at (x, y) in its coordinates,
  /// or `target` is nullptr after a cancel.
  virtual void DragEnded(DragClient* target, int x, int y) = 0;
  /// Pointer shape shown while the control under the pointer would take the
  /// drop.
  virtual TCursor DragCursorShape() const = 0;

  // ---- As a control under the pointer. (x, y) are in this widget's
  // coordinates.
  /// The dragged piece is over this control; `accept` arrives False and the
  /// reply decides whether a drop would be taken.
  virtual void DragOver(DragClient* source, int x, int y, TDragState state, bool& accept) = 0;
  /// The piece was dropped on this control after a DragOver that accepted.
  virtual void DragDrop(DragClient* source, int x, int y) = 0;
};

}  // namespace zarbel
