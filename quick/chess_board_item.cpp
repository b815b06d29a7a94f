// The item's core: the controller's signals as the item's, the person's
// drags, the glide of other moves, and the scene's nodes.
#include "quick/chess_board_item.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <algorithm>
#include <cmath>

#include "quick/chess_board_item_p.h"

namespace zarbel {

namespace {

// The whole pixel a coordinate lies in; far-off and non-finite values land
// far outside any board.
int Floor(qreal v) {
  if (!std::isfinite(v)) return -1000000;
  return static_cast<int>(std::clamp<qreal>(std::floor(v), -1e6, 1e6));
}

}  // namespace

ChessBoardItemPrivate::ChessBoardItemPrivate(ChessBoardItem& owner) : item(owner) {
  // A person moves only the side the computer does not play.
  controller.SetRule(BoardController::MoveRule::OwnSideOnly);
  // The item's room decides the board's size; the limits must not.
  geometry.SetResizeMaxSize(BoardGeometry::kMaxExtent);
  geometry.SetResizeMinSize(0);
  painter.SetDisplayCoords(CoordSet{DisplayCoords::West, DisplayCoords::South});
  // A calm two-tone board: cream and walnut squares in a dark wooden frame
  // (the letters stay white, as the widget's).
  painter.SetSquareColorLight(TColor::FromRgb(0xEA, 0xDF, 0xC8));
  painter.SetSquareColorDark(TColor::FromRgb(0xA9, 0x84, 0x5F));
  painter.SetBorderColor(TColor::FromRgb(0x4E, 0x3A, 0x2B));
  geometry.SetFitToWidget(fitToItem);
  glideAnimation.setStartValue(0.0);
  glideAnimation.setEndValue(1.0);
  glideAnimation.setEasingCurve(QEasingCurve::InOutQuad);
}

void ChessBoardItemPrivate::Warn(const char* property, const QString& why) const {
  qmlWarning(&item) << property << ": " << why;
}

void ChessBoardItemPrivate::Refuse(const char* property, const QString& why) {
  Warn(property, why);
  controller.SetLastError(why);
}

// ---- Painting.

double ChessBoardItemPrivate::DevicePixelRatio() const {
  if (const QQuickWindow* window = item.window()) return window->effectiveDevicePixelRatio();
  return qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
}

void ChessBoardItemPrivate::ShowAll() {
  surfaceChanged = true;
  item.update();
}

void ChessBoardItemPrivate::FitGeometry() {
  if (fitToItem) {
    geometry.FitInto(std::max(0, Floor(item.width())), std::max(0, Floor(item.height())));
  } else {
    // The board's own square size, at the item's top-left corner.
    geometry.FitSquares(geometry.Side(), geometry.Side());
  }
  const int natural = fitToItem ? geometry.NaturalSide() : geometry.Side();
  item.setImplicitSize(natural, natural);
  pieces.SetSquares(geometry.SizeOfSquare(), fitToItem);
}

void ChessBoardItemPrivate::Layout() {
  FitGeometry();
  painter.PaintAll();
  extras.Painted();
  if (!painted) {
    // The engine waits for the first picture, as the widget's does.
    painted = true;
    engine.ResumeThinking();
  }
  NotifyChanges();
}

QRectF ChessBoardItemPrivate::BoardRect() const {
  if (fitToItem && (item.width() < 1 || item.height() < 1)) return {};
  const qreal side = 8.0 * geometry.SizeOfSquare();
  const QPoint corner = geometry.Origin() + QPoint(geometry.BoardLeft(), geometry.BoardTop());
  return QRectF(QPointF(corner), QSizeF(side, side));
}

// ---- The person's drags.

Square ChessBoardItemPrivate::SquareUnder(QPointF point) const {
  return geometry.PixelToSquare(Floor(point.x()), Floor(point.y()));
}

QPointF ChessBoardItemPrivate::PieceTopLeft(Square sq) const {
  // As the painter centres a piece in its square.
  const int inset = (geometry.SizeOfSquare() - pieces.FloatingSide()) / 2;
  return QPointF(geometry.SquareToPixel(sq) + QPoint(inset, inset));
}

void ChessBoardItemPrivate::BeginDrag(Square from, QPointF point) {
  drag.from = from;
  drag.piece = pieces.FloatingImageOf(game.PieceAt(from), DevicePixelRatio());
  // The piece leaves its square and follows the pointer, centred under it.
  painter.PaintSquare(from);
  painter.DrawGridLines();
  MoveDrag(point);
  pieceChanged = true;
}

void ChessBoardItemPrivate::MoveDrag(QPointF point) {
  const qreal half = pieces.FloatingSide() / 2.0;
  drag.topLeft = point - QPointF(half, half);
  item.update();
}

void ChessBoardItemPrivate::Drop(QPointF point) {
  const Square from = drag.from;
  const Square to = SquareUnder(point);
  drag = Drag{};
  pieceChanged = true;
  item.update();
  if (to == from) {
    painter.DrawPiece(from, game.PieceAt(from));
    // Back where it was pressed: a click, which may select or put back.
    if (!(pressedOn == from && extras.LeftClick(from))) extras.DragEnded();
    return;
  }
  extras.DragEnded();
  if (extras.DropTakenForChoice(from, to)) {
    // The promotion choice opened: the pawn waits on its square.
    painter.DrawPiece(from, game.PieceAt(from));
    return;
  }
  bool made = false;
  if (controller.PersonMayMake(from, to)) {
    // The dropped piece already stands where it goes: no glide for it.
    droppedFrom = from;
    droppedTo = to;
    made = controller.MakeMove(from, to);
    droppedFrom = droppedTo = Square::None;
  }
  if (made) return;
  painter.DrawPiece(from, game.PieceAt(from));
  controller.ReportIllegalMove(from);
}

void ChessBoardItemPrivate::CancelDrag() {
  if (drag.from == Square::None) return;
  const Square from = drag.from;
  drag = Drag{};
  pieceChanged = true;
  painter.DrawPiece(from, game.PieceAt(from));
  extras.DragEnded();
  controller.ReportIllegalMove(from);
}

// ---- The glide.

void ChessBoardItemPrivate::Glide(Square from, Square to) {
  if (slideDuration <= 0 || item.window() == nullptr || !item.isVisible()) return;
  if (drag.from != Square::None) return;
  StartGlide(from, to);
}

void ChessBoardItemPrivate::StartGlide(Square from, Square to) {
  FinishGlide();
  painter.DrawGridLines();
  if (painter.Surface().isNull()) return;
  glide.backdrop = painter.Surface().copy();
  glide.piece = pieces.FloatingImageOf(game.PieceAt(from), DevicePixelRatio());
  glide.from = PieceTopLeft(from);
  glide.to = PieceTopLeft(to);
  glide.progress = 0;
  surfaceChanged = true;
  pieceChanged = true;
  glideAnimation.setDuration(slideDuration);
  glideAnimation.start();
  // The next move waits until this one has landed: the engine may search
  // meanwhile, but its move is not made while this piece is on its way.
  engine.HoldCalls();
  item.update();
  // `sliding` is told with the move, once it is made.
}

void ChessBoardItemPrivate::FinishGlide() {
  if (glide.backdrop.isNull()) return;
  glideAnimation.stop();
  glide = GlidingPiece{};
  engine.ReleaseCalls();
  surfaceChanged = true;
  pieceChanged = true;
  item.update();
}

// ---- The item.

ChessBoardItem::ChessBoardItem(QQuickItem* parent)
    : QQuickItem(parent), d(std::make_unique<ChessBoardItemPrivate>(*this)) {
  setFlag(ItemHasContents);
  // Touch comes as mouse events: a finger drags as the mouse does. The
  // right button draws arrows and circles.
  setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
  // Every feature beyond the drag is on in the item (the widget's are off).
  d->extras.SetClickMoves(true);
  d->extras.SetKeyboardMoves(true);
  d->extras.SetPromotionChoice(true);
  for (int kind = 0; kind < BoardMarks::kKinds; ++kind)
    d->extras.SetShown(static_cast<BoardMarks::Kind>(kind), true);
  d->extras.SetDrawArrows(true);
  connect(&d->glideAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    d->glide.progress = v.toDouble();
    update();
  });
  connect(&d->glideAnimation, &QVariantAnimation::finished, this, [this] {
    d->FinishGlide();
    d->NotifyChanges();
  });
  d->ConnectSignals();
  d->WatchExtras();
  d->game.ResetGame();
  d->controller.StartEngine();
  d->FitGeometry();
  d->controller.TakeCurrentValuesAsTold();
}

ChessBoardItem::~ChessBoardItem() {
  // A board being destroyed tells nobody anything more, and stops its glide
  // while the scene's animation driver is still there to be told.
  d->glideAnimation.disconnect(this);
  d->glideAnimation.stop();
  // Nothing the engine reads may go before the engine itself.
  d->controller.EndEngine();
}

void ChessBoardItem::componentComplete() {
  QQuickItem::componentComplete();
  d->MarkAccessible();
  polish();
}

void ChessBoardItem::updatePolish() {
  d->Layout();
}

void ChessBoardItem::geometryChange(const QRectF& now, const QRectF& old) {
  QQuickItem::geometryChange(now, old);
  if (now.size() != old.size()) {
    d->FinishGlide();
    // Bindings on the board's geometry follow at once; the picture at the
    // next polish.
    d->FitGeometry();
    d->NotifyChanges();
    polish();
  }
}

void ChessBoardItem::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) {
    d->FinishGlide();
    d->NotifyChanges();
    // Pictures at the new screen's resolution.
    d->surfaceChanged = d->pieceChanged = true;
    polish();
  }
}

void ChessBoardItem::releaseResources() {
  // The scene graph is gone; the next one gets every texture anew.
  d->surfaceChanged = d->pieceChanged = true;
}

void ChessBoardItem::mousePressEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  const Square sq = d->SquareUnder(p);
  d->pressedOn = Square::None;
  if (event->button() == Qt::RightButton) {
    if (!d->extras.RightPress(sq, static_cast<int>(event->modifiers()))) return event->ignore();
    event->accept();
    return;
  }
  if (event->button() != Qt::LeftButton) return event->ignore();
  if (d->extras.KeyboardMoves()) forceActiveFocus(Qt::MouseFocusReason);
  // A click move, or a press that takes the promotion choice or drops the
  // selection, is used up here.
  if (d->extras.LeftPress(sq)) {
    event->accept();
    return;
  }
  if (!IsBoardSquare(sq) || d->game.PieceAt(sq) == kBlank) {
    event->ignore();
    return;
  }
  d->FinishGlide();
  d->CancelDrag();
  d->NotifyChanges();
  // A Flickable or a swipe around the board must not take the piece away.
  setKeepMouseGrab(true);
  d->pressedOn = sq;
  d->BeginDrag(sq, p);
  d->extras.DragStarted(sq);
  event->accept();
}

void ChessBoardItem::mouseMoveEvent(QMouseEvent* event) {
  if (d->drag.from == Square::None) return event->ignore();
  d->MoveDrag(event->position());
}

void ChessBoardItem::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    d->extras.RightRelease(d->SquareUnder(event->position()), static_cast<int>(event->modifiers()));
    return;
  }
  setKeepMouseGrab(false);
  if (d->drag.from == Square::None) return event->ignore();
  d->Drop(event->position());
}

void ChessBoardItem::mouseUngrabEvent() {
  setKeepMouseGrab(false);
  d->CancelDrag();
  update();
}

// ---- The scene.

namespace {

// A texture of `image`; of one clear pixel for a null image, so that a node
// always has one.
QSGTexture* TextureOf(QQuickWindow& window, const QImage& image) {
  if (!image.isNull()) return window.createTextureFromImage(image);
  QImage clear(1, 1, QImage::Format_ARGB32_Premultiplied);
  clear.fill(Qt::transparent);
  return window.createTextureFromImage(clear);
}

QRectF RectOf(const QImage& image, QPointF topLeft) {
  if (image.isNull()) return {};
  return QRectF(topLeft, QSizeF(image.size()) / image.devicePixelRatio());
}

}  // namespace

QSGNode* ChessBoardItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  QQuickWindow* win = window();
  if (win == nullptr) return old;
  QSGNode* root = old;
  if (root == nullptr) {
    root = new QSGNode;
    for (int i = 0; i < 2; ++i) {
      QSGImageNode* node = win->createImageNode();
      node->setOwnsTexture(true);
      node->setTexture(TextureOf(*win, QImage()));
      root->appendChildNode(node);
    }
    d->surfaceChanged = d->pieceChanged = true;
  }
  auto* board = static_cast<QSGImageNode*>(root->firstChild());
  auto* piece = static_cast<QSGImageNode*>(root->lastChild());

  const bool gliding = !d->glide.backdrop.isNull();
  const QImage& surface = gliding ? d->glide.backdrop : d->painter.Surface();
  if (d->surfaceChanged) {
    d->surfaceChanged = false;
    board->setTexture(TextureOf(*win, surface));
    // Surface pixels are device pixels: shown one to one, never filtered.
    board->setFiltering(QSGTexture::Nearest);
  }
  // A board fitted into an item without room shows nothing rather than
  // spill its frame over its neighbours.
  const bool noRoom = d->fitToItem && (width() < 1 || height() < 1);
  board->setRect(noRoom ? QRectF() : RectOf(surface, QPointF(d->geometry.Origin())));

  const bool dragging = d->drag.from != Square::None;
  const QImage& floating = dragging ? d->drag.piece : d->glide.piece;
  if (d->pieceChanged) {
    d->pieceChanged = false;
    piece->setTexture(TextureOf(*win, floating));
    piece->setFiltering(QSGTexture::Linear);
  }
  QPointF at = d->drag.topLeft;
  if (!dragging && gliding) {
    const double t = d->glide.progress;
    at = d->glide.from + (d->glide.to - d->glide.from) * t;
  }
  // On whole device pixels, so that the piece stays as sharp as it is drawn.
  const qreal ratio = win->effectiveDevicePixelRatio();
  at = QPointF(std::round(at.x() * ratio) / ratio, std::round(at.y() * ratio) / ratio);
  piece->setRect(RectOf(floating, at));
  return root;
}

}  // namespace zarbel
