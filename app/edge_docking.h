#pragma once

#include <QObject>
#include <QWidget>
#include <vector>

namespace zarbel {

/// Keeps controls at the edges of their window whatever size it is given:
/// one docked at the bottom edge spans the whole width and keeps its height;
/// one docked at the right edge keeps its width and spans the height left
/// above the bottom ones. All of it within the window's contents margins.
/// Controls docked nowhere stay where they are. The
/// docking is an event filter on the window, which owns it.
class EdgeDocking : public QObject {
 public:
  explicit EdgeDocking(QWidget* window);

  /// Docks `control` (a child of the window) at the bottom edge.
  void DockBottom(QWidget* control);
  /// Docks `control` (a child of the window) at the right edge.
  void DockRight(QWidget* control);
  /// Places the docked controls for the window's present size.
  void Arrange();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  std::vector<QWidget*> bottom_;
  std::vector<QWidget*> right_;
};

}  // namespace zarbel
