/*
 * Implements the floating piece image as a child widget created on first attachment, moved into
 * whichever container a drag enters, and kept hidden between uses. BeginDrag only stores the image
 * and sets active_. DragEnter creates or reparents the overlay, sizes it to the image and shows
 * it. DragMove, DragShowNolock and DragLeave change its place or visibility, and each change ends
 * in RepaintNow, which repaints the container at once over the old and new rectangles.
 */
#include "toolkit/floating_image.h"

#include <QPainter>
#include <cmath>

namespace zarbel {

namespace {

// Shows one image and nothing else; the mouse passes through it to whatever
// lies beneath.
class FloatingImageWidget final : public QWidget {
 public:
  explicit FloatingImageWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FloatingPieceImage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

  void SetImage(const QImage& image) {
    image_ = image;
    // An image with a device pixel ratio covers its logical size.
    const QSizeF logical = image.deviceIndependentSize();
    // Rounds up so that a fractional logical size is never clipped: a 101-pixel image at ratio 2
    // has a width of 50.5, so the widget is 51 wide.
    resize(QSize(static_cast<int>(std::ceil(logical.width())),
                 static_cast<int>(std::ceil(logical.height()))));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
  }

 private:
  QImage image_;
};

}  // namespace

FloatingImage::~FloatingImage() {
  // The container may already have deleted its child overlay; the QPointer then yields null, and
  // deleting null does nothing.
  delete overlay_.data();
}

void FloatingImage::BeginDrag(const QImage& image) {
  if (image.isNull()) return;
  image_ = image;
  active_ = true;
}

void FloatingImage::DragEnter(QWidget* container, QPoint topLeft) {
  if (!active_ || container == nullptr) return;
  if (!overlay_) {
    overlay_ = new FloatingImageWidget(container);
  } else if (overlay_->parentWidget() != container) {
    // Qt hides a widget when its parent changes, so the show below is needed on every enter.
    overlay_->setParent(container);
  }
  static_cast<FloatingImageWidget*>(overlay_.data())->SetImage(image_);
  attached_ = true;
  position_ = topLeft;
  overlay_->move(topLeft);
  overlay_->raise();
  // The overlay was hidden until now, so only its new place needs painting; this area equals its
  // current geometry.
  const QRect area = overlay_->geometry();
  overlay_->show();
  RepaintNow(area);
}

void FloatingImage::DragMove(QPoint topLeft) {
  if (!active_ || !attached_ || !overlay_) return;
  // Taken before the move, so that RepaintNow also erases the image at its old place.
  const QRect oldArea = overlay_->geometry();
  position_ = topLeft;
  overlay_->move(topLeft);
  RepaintNow(oldArea);
}

void FloatingImage::DragShowNolock(bool show) {
  if (!active_ || !attached_ || !overlay_ || overlay_->isVisible() == show) return;
  const QRect area = overlay_->geometry();
  overlay_->setVisible(show);
  RepaintNow(area);
}

void FloatingImage::DragLeave() {
  // Detaching leaves active_ set, so a later DragEnter can show the same image again until
  // EndDrag.
  if (!attached_) return;
  attached_ = false;
  if (overlay_ && overlay_->isVisible()) {
    const QRect area = overlay_->geometry();
    overlay_->hide();
    RepaintNow(area);
  }
}

void FloatingImage::EndDrag() {
  active_ = false;
  image_ = QImage();
}

bool FloatingImage::IsShown() const {
  return attached_ && overlay_ && overlay_->isVisible();
}

void FloatingImage::RepaintNow(const QRect& oldArea) {
  QWidget* container = overlay_ ? overlay_->parentWidget() : nullptr;
  // Nothing is painted before the first attachment or while the container is hidden.
  if (container == nullptr || !container->isVisible()) return;
  // Painting the old and the new place together, at once, restores what the
  // image covered and shows it at its new place in one step.
  container->repaint(oldArea.united(overlay_->geometry()));
}

QWidget* FloatingContainer(QWidget& board) {
  // A board without a parent is its own container, and ContainerOffset then gives (0, 0).
  return board.parentWidget() != nullptr ? board.parentWidget() : &board;
}

QPoint ContainerOffset(const QWidget& board) {
  return board.parentWidget() != nullptr ? board.pos() : QPoint(0, 0);
}

}  // namespace zarbel
