// The item's core: its parts, the game's events as signals, the person's
// drags, the glide of other moves, and the scene's nodes.
#include "quick/chess_board_item.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <algorithm>
#include <cmath>

#include "board/core/game_text.h"
#include "quick/chess_board_item_p.h"

namespace zarbel {

namespace {

QString Letter(char piece) {
  return QString(QChar::fromLatin1(piece));
}

// The whole pixel a coordinate lies in; far-off and non-finite values land
// far outside any board.
int Floor(qreal v) {
  if (!std::isfinite(v)) return -1000000;
  return static_cast<int>(std::clamp<qreal>(std::floor(v), -1e6, 1e6));
}

}  // namespace

ChessBoardItemPrivate::ChessBoardItemPrivate(ChessBoardItem& owner)
    : item(owner), game(*this, *this, nullptr), engine(game, owner) {
  // The item's room decides the board's size; the limits must not.
  geometry.SetResizeMaxSize(BoardGeometry::kMaxExtent);
  geometry.SetResizeMinSize(0);
  painter.SetDisplayCoords(CoordSet{DisplayCoords::West, DisplayCoords::South});
  glideAnimation.setStartValue(0.0);
  glideAnimation.setEndValue(1.0);
  glideAnimation.setEasingCurve(QEasingCurve::InOutQuad);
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

void ChessBoardItemPrivate::PaintBoard() {
  Layout();
}

void ChessBoardItemPrivate::Layout() {
  if (fitToItem) {
    geometry.FitInto(std::max(0, Floor(item.width())), std::max(0, Floor(item.height())));
  } else {
    // The board's own square size, at the item's top-left corner.
    geometry.FitSquares(geometry.Side(), geometry.Side());
  }
  const int natural = fitToItem ? geometry.NaturalSide() : geometry.Side();
  item.setImplicitSize(natural, natural);
  painter.PaintAll();
  extras.Painted();
  if (!painted) {
    // The engine waits for the first picture, as the widget's does.
    painted = true;
    engine.ResumeThinking();
  }
  if (geometry.SizeOfSquare() != toldSquare) {
    toldSquare = geometry.SizeOfSquare();
    Q_EMIT item.sizeOfSquareChanged(toldSquare);
  }
}

// ---- The game's events.

void ChessBoardItemPrivate::LegalMove(Square from, Square to) {
  extras.LegalMove(from, to);
  Q_EMIT item.legalMove(SquareNumber(from), SquareNumber(to));
}

void ChessBoardItemPrivate::Capture(Square from, Square to, char piece) {
  extras.Capture(piece);
  Q_EMIT item.captured(SquareNumber(from), SquareNumber(to), Letter(piece));
}

void ChessBoardItemPrivate::Promotion(Square from, Square to, char piece) {
  extras.Promotion(piece);
  Q_EMIT item.promoted(SquareNumber(from), SquareNumber(to), Letter(piece));
}

void ChessBoardItemPrivate::Castle(Square from, Square to) {
  extras.Castle(to);
  Q_EMIT item.castled(SquareNumber(from), SquareNumber(to));
}

void ChessBoardItemPrivate::Check(Square, Square) {
  extras.Check();
  Q_EMIT item.check(KingSquareOfSideToMove(game));
}

void ChessBoardItemPrivate::Mate(Square from, Square to) {
  extras.Mate();
  ending.Mate(game);
  Q_EMIT item.mate(SquareNumber(from), SquareNumber(to));
}

void ChessBoardItemPrivate::StaleMate(Square from, Square to) {
  extras.StaleMate();
  ending.StaleMate();
  Q_EMIT item.stalemate(SquareNumber(from), SquareNumber(to));
}

void ChessBoardItemPrivate::NoMatingMaterial() {
  extras.NoMatingMaterial();
  ending.NoMatingMaterial();
  Q_EMIT item.insufficientMaterial();
}

void ChessBoardItemPrivate::ThreefoldPosition() {
  extras.ThreefoldPosition();
  ending.ThreefoldPosition();
  Q_EMIT item.threefoldRepetition();
}

void ChessBoardItemPrivate::Draw() {
  Q_EMIT item.draw();
}

void ChessBoardItemPrivate::MoveMade(Square from, Square to) {
  // The move just made ends the record's line: the line names it and fills
  // the list, written once for both.
  bool blackStarts = false;
  QStringList line = SanMovesOf(game, &blackStarts);
  Q_EMIT item.moveMade(SquareNumber(from), SquareNumber(to),
                       line.isEmpty() ? QString() : line.last());
  QString result;
  QString reason;
  if (ending.Take(result, reason)) Q_EMIT item.gameOver(result, reason);
  extras.MoveMade();
  ShowMoves(std::move(line), blackStarts);
  NotifyPosition();
}

void ChessBoardItemPrivate::NotifyGameChanges() {
  bool blackStarts = false;
  QStringList line = SanMovesOf(game, &blackStarts);
  ShowMoves(std::move(line), blackStarts);
  NotifyPosition();
}

void ChessBoardItemPrivate::ShowMoves(QStringList line, bool blackStarts) {
  // The list shows the moves that led to the position shown: after a
  // take-back or a step back, the later ones of the record are left out.
  const qsizetype shown =
      2LL * (game.CurrentMove() - 1) + (game.WhiteToMove() ? 0 : 1) - (blackStarts ? 1 : 0);
  if (shown >= 0 && shown < line.size()) line.resize(shown);
  moves.SetMoves(line, 1, blackStarts);
}

void ChessBoardItemPrivate::NotifyPosition() {
  extras.GameChanged();
  NotifyAnnouncement();
  const QString fen = FenOf(game);
  if (fen != toldFen) {
    toldFen = fen;
    Q_EMIT item.fenChanged(fen);
  }
  if (game.WhiteToMove() != toldWhiteToMove) {
    toldWhiteToMove = game.WhiteToMove();
    Q_EMIT item.whiteToMoveChanged(toldWhiteToMove);
  }
  if (game.CurrentMove() != toldMove) {
    toldMove = game.CurrentMove();
    Q_EMIT item.currentMoveChanged(toldMove);
  }
  NotifyThinking();
}

void ChessBoardItemPrivate::NotifyThinking() {
  if (engine.Thinking() != toldThinking) {
    toldThinking = engine.Thinking();
    Q_EMIT item.thinkingChanged(toldThinking);
  }
}

void ChessBoardItemPrivate::SetLastError(const QString& text) {
  if (text == lastError) return;
  lastError = text;
  Q_EMIT item.lastErrorChanged();
}

// ---- The person's drags.

Square ChessBoardItemPrivate::SquareUnder(QPointF point) const {
  return geometry.PixelToSquare(Floor(point.x()), Floor(point.y()));
}

QPointF ChessBoardItemPrivate::PieceTopLeft(Square sq) const {
  // As the painter centres a piece in its square.
  const int inset = (geometry.SizeOfSquare() - pieces.PieceImageSize()) / 2;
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
  const qreal half = pieces.PieceImageSize() / 2.0;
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
  const bool computersTurn =
      game.WhiteToMove() ? engine.ComputerPlaysWhite() : engine.ComputerPlaysBlack();
  bool made = false;
  if (!engine.Thinking() && !computersTurn && game.IsLegalMove(from, to)) {
    // The dropped piece already stands where it goes: no glide for it.
    droppedFrom = from;
    droppedTo = to;
    made = game.MakeMove(from, to);
    droppedFrom = droppedTo = Square::None;
  }
  if (made) return;
  painter.DrawPiece(from, game.PieceAt(from));
  Q_EMIT item.illegalMove(SquareNumber(from));
}

void ChessBoardItemPrivate::CancelDrag() {
  if (drag.from == Square::None) return;
  const Square from = drag.from;
  drag = Drag{};
  pieceChanged = true;
  painter.DrawPiece(from, game.PieceAt(from));
  extras.DragEnded();
  Q_EMIT item.illegalMove(SquareNumber(from));
}

// ---- The glide.

void ChessBoardItemPrivate::ShowMoveStarting(Square from, Square to) {
  if (!animateMoves || slideDuration <= 0 || item.window() == nullptr || !item.isVisible()) return;
  if (from == droppedFrom && to == droppedTo) return;
  // While the person holds a piece, that piece is the one afloat; the
  // computer's move then appears at once, as it does on the widget.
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
  Q_EMIT item.slidingChanged(true);
}

void ChessBoardItemPrivate::FinishGlide() {
  if (glide.backdrop.isNull()) return;
  glideAnimation.stop();
  glide = Glide{};
  engine.ReleaseCalls();
  surfaceChanged = true;
  pieceChanged = true;
  item.update();
  Q_EMIT item.slidingChanged(false);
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
  d->toldCursor = SquareNumber(d->extras.Cursor());
  connect(&d->glideAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    d->glide.progress = v.toDouble();
    update();
  });
  connect(&d->glideAnimation, &QVariantAnimation::finished, this, [this] { d->FinishGlide(); });
  d->game.SetListener(d.get());
  d->engine.OnThinkingChanged([this](bool started) {
    // A search may be over before this is told: its start is still news.
    if (started && !d->toldThinking) {
      d->toldThinking = true;
      Q_EMIT thinkingChanged(true);
    }
    // Only the search's state: moves come through the game's listener.
    d->NotifyThinking();
  });
  d->game.ResetGame();
  d->toldFen = FenOf(d->game);
  d->toldSquare = d->geometry.SizeOfSquare();
  d->engine.Start();
  const int side = d->geometry.NaturalSide();
  setImplicitSize(side, side);
}

ChessBoardItem::~ChessBoardItem() {
  // A board being destroyed tells nobody anything more.
  d->engine.OnThinkingChanged(nullptr);
  d->game.SetListener(nullptr);
  d->glideAnimation.disconnect(this);
  // Nothing the engine reads may go before the engine itself.
  d->engine.End();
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
    polish();
  }
}

void ChessBoardItem::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) {
    d->FinishGlide();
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
