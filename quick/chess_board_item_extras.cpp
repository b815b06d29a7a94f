// The item's side of what the board offers beyond the drag: its properties
// (all on but keepArrows), keys and focus, and what the board core's
// features ask of the item, accessibility included.
#include <QAccessible>
#include <QKeyEvent>
#include <QMetaType>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVariantMap>

#include "quick/chess_board_item.h"
#include "quick/chess_board_item_p.h"

namespace zarbel {

namespace {

// Accepts only the numbers 1 to 64 and turns anything else, such as 0 or 65, into Square::None, so
// the QML-facing methods below never hand an out-of-range number to ToSquare.
Square BoardSquare(int number) {
  return number >= 1 && number <= 64 ? ToSquare(number) : Square::None;
}

}  // namespace

// ---- ExtrasHost.

QAccessibleInterface* ChessBoardItemPrivate::ParentInterface() const {
  // The nearest item above that Qt Quick shows to screen readers, else the
  // window.
  for (QQuickItem* parent = item.parentItem(); parent != nullptr; parent = parent->parentItem()) {
    // Items with no accessible interface are skipped, so the first ancestor that has one becomes
    // the parent, however far up it is.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(parent)) return iface;
  }
  // An item not yet in a window has no parent interface at all and gets nullptr.
  return item.window() != nullptr ? QAccessible::queryAccessibleInterface(item.window()) : nullptr;
}

QWindow* ChessBoardItemPrivate::BoardWindow() const {
  return item.window();
}

QPoint ChessBoardItemPrivate::MapToScreen(QPoint local) const {
  // mapToGlobal works in floating point; toPoint rounds the result to whole screen pixels.
  return item.mapToGlobal(QPointF(local)).toPoint();
}

QSize ChessBoardItemPrivate::BoardSize() const {
  // toSize rounds each side to the nearest integer, so an item of 100.6 by 50.4 reports 101 by 50.
  return QSizeF(item.width(), item.height()).toSize();
}

void ChessBoardItemPrivate::FocusableChanged(bool focusable) {
  // Tab focus follows what the extras report, so the item takes or leaves the Tab chain as they
  // allow.
  item.setActiveFocusOnTab(focusable);
}

void ChessBoardItemPrivate::MarkAccessible() {
  // Qt Quick lists an item to screen readers once its Accessible attached
  // object exists (as `Accessible.role: ...` in QML makes it); the board
  // makes it for itself, so that no QML is needed. What a screen reader then
  // reads is the board's own interface (board_accessible.h).
  const QMetaType attached = QMetaType::fromName("QQuickAccessibleAttached*");
  // If the attached type is not registered under this name, for example when Qt Quick's
  // accessibility types are not loaded, there is no meta-object and nothing is marked.
  const QMetaObject* meta = attached.isValid() ? attached.metaObject() : nullptr;
  if (meta == nullptr) return;
  auto function = qmlAttachedPropertiesFunction(&item, meta);
  // Passing true creates the attached object if it does not exist yet; creating it is what lists
  // the item.
  if (function != nullptr) qmlAttachedPropertiesObject(&item, function, true);
}

void ChessBoardItemPrivate::WatchExtras() {
  ChessBoardItem* i = &item;
  // Each Watch pairs a getter with a callback that emits the item's signal. The cursor is read
  // through keyboardCursor, so the watched value is the same square number QML reads.
  controller.Watch([this] { return extras.Announcement(); },
                   [i](const QString&) { Q_EMIT i->moveAnnouncementChanged(); });
  controller.Watch([i] { return i->keyboardCursor(); },
                   [i](int) { Q_EMIT i->keyboardCursorChanged(); });
}

// ---- Properties.

bool ChessBoardItem::clickMoves() const {
  return d->extras.ClickMoves();
}

void ChessBoardItem::setClickMoves(bool value) {
  // Returning on an unchanged value keeps the signal from firing when nothing changed, so bindings
  // that write back do not loop.
  if (value == clickMoves()) return;
  d->extras.SetClickMoves(value);
  Q_EMIT clickMovesChanged();
}

bool ChessBoardItem::keyboardMoves() const {
  return d->extras.KeyboardMoves();
}

void ChessBoardItem::setKeyboardMoves(bool value) {
  if (value == keyboardMoves()) return;
  d->extras.SetKeyboardMoves(value);
  Q_EMIT keyboardMovesChanged();
}

bool ChessBoardItem::promotionChoice() const {
  return d->extras.PromotionChoice();
}

void ChessBoardItem::setPromotionChoice(bool value) {
  if (value == promotionChoice()) return;
  d->extras.SetPromotionChoice(value);
  Q_EMIT promotionChoiceChanged();
}

// Expands to a getter and setter for both the visibility and the colour of one mark kind. All four
// report through the single marksChanged signal.
#define ZARBEL_ITEM_MARK(getShow, SetShow, getColour, SetColour, kind) \
  bool ChessBoardItem::getShow() const {                               \
    return d->extras.Shown(BoardMarks::kind);                          \
  }                                                                    \
  void ChessBoardItem::set##SetShow(bool value) {                      \
    if (value == getShow()) return;                                    \
    d->extras.SetShown(BoardMarks::kind, value);                       \
    Q_EMIT marksChanged();                                             \
  }                                                                    \
  QColor ChessBoardItem::getColour() const {                           \
    return d->extras.Color(BoardMarks::kind);                          \
  }                                                                    \
  void ChessBoardItem::set##SetColour(const QColor& value) {           \
    if (value == getColour()) return;                                  \
    d->extras.SetColor(BoardMarks::kind, value);                       \
    Q_EMIT marksChanged();                                             \
  }

// Each line names the QML accessors and the BoardMarks kind behind them; showLegalMoves and
// legalMoveColor, for instance, drive kTargets.
ZARBEL_ITEM_MARK(showLastMove, ShowLastMove, lastMoveColor, LastMoveColor, kLastMove)
ZARBEL_ITEM_MARK(showCheck, ShowCheck, checkColor, CheckColor, kCheck)
ZARBEL_ITEM_MARK(showSelection, ShowSelection, selectionColor, SelectionColor, kSelection)
ZARBEL_ITEM_MARK(showLegalMoves, ShowLegalMoves, legalMoveColor, LegalMoveColor, kTargets)
ZARBEL_ITEM_MARK(showCursor, ShowCursor, cursorColor, CursorColor, kCursor)

#undef ZARBEL_ITEM_MARK

bool ChessBoardItem::drawArrows() const {
  return d->extras.DrawArrows();
}

void ChessBoardItem::setDrawArrows(bool value) {
  if (value == drawArrows()) return;
  d->extras.SetDrawArrows(value);
  Q_EMIT drawArrowsChanged();
}

bool ChessBoardItem::keepArrows() const {
  return d->extras.KeepArrows();
}

void ChessBoardItem::setKeepArrows(bool value) {
  if (value == keepArrows()) return;
  d->extras.SetKeepArrows(value);
  // keepArrows reports its change through drawArrowsChanged, the same signal drawArrows uses.
  Q_EMIT drawArrowsChanged();
}

int ChessBoardItem::keyboardCursor() const {
  // The cursor square is returned as its 1-based number, the same numbering that setKeyboardCursor
  // accepts.
  return SquareNumber(d->extras.Cursor());
}

void ChessBoardItem::setKeyboardCursor(int square) {
  const Square sq = BoardSquare(square);
  // A number outside 1..64 is warned about on the console and ignored, and the cursor stays where
  // it was.
  if (!IsBoardSquare(sq)) {
    qWarning("ChessBoard: keyboardCursor %d is no square (1..64)", square);
    return;
  }
  d->extras.SetCursor(sq);
  // No signal is emitted here. NotifyChanges lets the controller's watch on keyboardCursor, set up
  // in WatchExtras, emit keyboardCursorChanged.
  d->NotifyChanges();
}

QString ChessBoardItem::speechLanguage() const {
  return d->extras.SpeechLanguage();
}

void ChessBoardItem::setSpeechLanguage(const QString& language) {
  if (language == speechLanguage()) return;
  d->extras.SetSpeechLanguage(language);
  Q_EMIT speechLanguageChanged();
}

QString ChessBoardItem::moveAnnouncement() const {
  return d->extras.Announcement();
}

// ---- Arrows and circles.

bool ChessBoardItem::addArrow(int from, int to, const QColor& color) {
  // Both square numbers pass through BoardSquare first, so an out-of-range number reaches the
  // extras as Square::None. The extras' result is returned unchanged.
  return d->extras.AddArrow(BoardSquare(from), BoardSquare(to), color);
}

bool ChessBoardItem::removeArrow(int from, int to) {
  return d->extras.RemoveArrow(BoardSquare(from), BoardSquare(to));
}

void ChessBoardItem::clearArrows() {
  d->extras.ClearArrows();
}

QVariantList ChessBoardItem::arrows() const {
  QVariantList list;
  for (const BoardArrow& arrow : d->extras.Arrows()) {
    QVariantMap entry;
    // Squares go back to QML as 1..64 numbers, matching what addArrow takes. For example, an arrow
    // between the first and last squares gives from 1 and to 64.
    entry.insert(QStringLiteral("from"), SquareNumber(arrow.from));
    entry.insert(QStringLiteral("to"), SquareNumber(arrow.to));
    entry.insert(QStringLiteral("color"), arrow.color);
    list.append(entry);
  }
  return list;
}

int ChessBoardItem::addArrowsOfComment(const QString& comment) {
  return d->extras.AddArrowsOfComment(comment);
}

// ---- Keys and focus.

void ChessBoardItem::keyPressEvent(QKeyEvent* event) {
  // The modifier flags are passed as a plain int. A key the extras handle is accepted, and the
  // controller is told of any changes it caused.
  if (d->extras.Key(event->key(), static_cast<int>(event->modifiers()))) {
    event->accept();
    d->NotifyChanges();
    return;
  }
  // Keys the extras do not handle go to QQuickItem's default handler, which leaves them unaccepted
  // for other items.
  QQuickItem::keyPressEvent(event);
}

void ChessBoardItem::focusInEvent(QFocusEvent* event) {
  // The base handler runs first, so the focus state Qt Quick keeps is up to date before the extras
  // react.
  QQuickItem::focusInEvent(event);
  d->extras.FocusChanged(true);
}

void ChessBoardItem::focusOutEvent(QFocusEvent* event) {
  QQuickItem::focusOutEvent(event);
  d->extras.FocusChanged(false);
}

}  // namespace zarbel
