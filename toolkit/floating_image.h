#pragma once

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace zarbel {

/// The piece image that floats above the board while a piece is dragged or a
/// move slides. It is a small child widget of the containing window, raised
/// above its siblings and transparent for the mouse; moving it lets the window
/// repaint what lay beneath, so nothing of the board is redrawn for it.
///
/// The life of one use: BeginDrag (choose the image) -> DragEnter (attach to a
/// window and show) -> DragMove ... -> DragShowNolock(false) -> EndDrag ->
/// DragLeave. Points are in the containing window's coordinates and name the
/// image's top-left corner (the hot spot is always (0, 0)).
class FloatingImage {
 public:
  FloatingImage() = default;
  FloatingImage(const FloatingImage&) = delete;
  FloatingImage& operator=(const FloatingImage&) = delete;
  ~FloatingImage();

  /// Chooses the image. A null image chooses nothing: the floating image
  /// stays inactive and the other calls do nothing. An image with a device
  /// pixel ratio above 1 covers its logical size and is shown at full detail.
  void BeginDrag(const QImage& image);
  /// Attaches the image to `container` (which must outlive the attachment or
  /// be destroyed, never dangle) and shows it at `topLeft`.
  void DragEnter(QWidget* container, QPoint topLeft);
  /// Moves the image; the move is on screen before the call returns, so that a
  /// slide that processes no events is seen step by step.
  void DragMove(QPoint topLeft);
  /// Shows or hides the image where it is, without moving it.
  void DragShowNolock(bool show);
  /// Detaches the image from its window.
  void DragLeave();
  /// Forgets the image: the floating image is no longer active.
  void EndDrag();

  /// True from BeginDrag with an image until EndDrag.
  bool IsActive() const { return active_; }
  /// True while the image is attached and shown.
  bool IsShown() const;
  /// Where the image's top-left corner is, in its window's coordinates.
  QPoint Position() const { return position_; }
  /// The widget that shows the image while attached (nullptr before the
  /// first attachment); it keeps existing, hidden, between uses.
  QWidget* Widget() const { return overlay_; }

 private:
  void RepaintNow(const QRect& oldArea);

  QImage image_;
  QPointer<QWidget> overlay_;
  QPoint position_;
  bool active_ = false;
  bool attached_ = false;
};

/// The window that floating piece images are shown on for a board: its parent,
/// or the board itself when it has none; and where the board lies in it.
QWidget* FloatingContainer(QWidget& board);
QPoint ContainerOffset(const QWidget& board);

}  // namespace zarbel
