#pragma once

#include <QWidget>

class QToolButton;

namespace zarbel {

/// A title bar of the program's own, for a frameless window: the window's
/// icon and caption, a minimise and a close button, and no maximise button.
/// Pressing the bar elsewhere lets the window system move the window. It is
/// drawn in the window's colours for an active and an inactive window and
/// follows the window's caption and icon.
class TitleBar : public QWidget {
  Q_OBJECT

 public:
  /// The bar's height in pixels.
  static constexpr int kHeight = 20;

  explicit TitleBar(QWidget* window);

  QToolButton* MinimizeButton() const { return minimize_; }
  QToolButton* CloseButton() const { return close_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void PlaceButtons();

  QToolButton* minimize_;
  QToolButton* close_;
};

/// Puts a TitleBar at the top of `window`, a top-level window of fixed size
/// whose controls sit at fixed places: the window becomes frameless and as
/// much taller as the bar is high, and every control moves down by the bar's
/// height, so that all keep their places relative to each other. Controls
/// kept at the window's edges by an EdgeDocking follow, as the bar is the
/// window's top contents margin. Call it before the window is first shown,
/// as Qt does not take a frame away from a window it has decorated.
void InstallOwnTitleBar(QWidget* window);

/// True where Qt draws the decoration of the program's windows itself: on
/// Wayland when the compositor leaves decorations to the client (weston,
/// GNOME). Qt's own decoration offers a maximise button on every window,
/// fixed size or not. False on X11 and everywhere else.
bool QtDecoratesWindows();

}  // namespace zarbel
