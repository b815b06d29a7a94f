// The widget's side of what the board offers beyond the drag: the
// properties (all off on a new board), the keys and the focus, and what the
// board core's features ask of the widget. The features themselves live in
// the core (BoardExtras), shared with the Qt Quick item.
#include <zarbelschach/chess_brd.h>

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWindow>

#include "board/widget/chess_brd_p.h"

namespace zarbel {

// ---- ExtrasHost.

QAccessibleInterface* TChessBrdPrivate::ParentInterface() const {
  // A board without a parent widget reports the application's interface as its parent.
  if (QWidget* parent = q.parentWidget()) return QAccessible::queryAccessibleInterface(parent);
  return QAccessible::queryAccessibleInterface(qApp);
}

QWindow* TChessBrdPrivate::BoardWindow() const {
  // windowHandle answers null while the window has no native window, so callers must expect null.
  return q.window() != nullptr ? q.window()->windowHandle() : nullptr;
}

void TChessBrdPrivate::FocusableChanged(bool focusable) {
  // StrongFocus takes focus by both tab and click.
  q.setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
  // A board made unfocusable also gives up the focus it holds, so keys stop reaching it.
  if (!focusable && q.hasFocus()) q.clearFocus();
}

// ---- Properties.

namespace {

template <typename T, typename Set, typename Tell>
void Change(const T& now, const T& value, Set set, Tell tell) {
  // Setting and signalling happen only on a real change; for example, SetClickMoves(true) twice
  // emits clickMovesChanged once.
  if (now == value) return;
  set(value);
  tell(value);
}

}  // namespace

bool TChessBrd::ClickMoves() const {
  return d->extras.ClickMoves();
}

void TChessBrd::SetClickMoves(bool value) {
  Change(
      ClickMoves(), value, [this](bool v) { d->extras.SetClickMoves(v); },
      [this](bool v) { Q_EMIT clickMovesChanged(v); });
}

bool TChessBrd::KeyboardMoves() const {
  return d->extras.KeyboardMoves();
}

void TChessBrd::SetKeyboardMoves(bool value) {
  Change(
      KeyboardMoves(), value, [this](bool v) { d->extras.SetKeyboardMoves(v); },
      [this](bool v) { Q_EMIT keyboardMovesChanged(v); });
}

bool TChessBrd::PromotionChoice() const {
  return d->extras.PromotionChoice();
}

void TChessBrd::SetPromotionChoice(bool value) {
  Change(
      PromotionChoice(), value, [this](bool v) { d->extras.SetPromotionChoice(v); },
      [this](bool v) { Q_EMIT promotionChoiceChanged(v); });
}

// Builds four members for each mark kind: getter and setter of whether it is shown, and getter and
// setter of its colour. All four setters emit marksChanged with no argument. For example, the
// first use gives ShowLastMove, SetShowLastMove, LastMoveColor and SetLastMoveColor for kLastMove.
#define ZARBEL_MARK_PROPERTIES(Show, ColorName, kind)                                             \
  bool TChessBrd::Show() const {                                                                  \
    return d->extras.Shown(BoardMarks::kind);                                                     \
  }                                                                                               \
  void TChessBrd::Set##Show(bool value) {                                                         \
    Change(                                                                                       \
        Show(), value, [this](bool v) { d->extras.SetShown(BoardMarks::kind, v); },               \
        [this](bool) { Q_EMIT marksChanged(); });                                                 \
  }                                                                                               \
  QColor TChessBrd::ColorName() const {                                                           \
    return d->extras.Color(BoardMarks::kind);                                                     \
  }                                                                                               \
  void TChessBrd::Set##ColorName(const QColor& color) {                                           \
    Change(                                                                                       \
        ColorName(), color, [this](const QColor& c) { d->extras.SetColor(BoardMarks::kind, c); }, \
        [this](const QColor&) { Q_EMIT marksChanged(); });                                        \
  }

ZARBEL_MARK_PROPERTIES(ShowLastMove, LastMoveColor, kLastMove)
ZARBEL_MARK_PROPERTIES(ShowCheck, CheckColor, kCheck)
ZARBEL_MARK_PROPERTIES(ShowSelection, SelectionColor, kSelection)
ZARBEL_MARK_PROPERTIES(ShowLegalMoves, LegalMoveColor, kTargets)
ZARBEL_MARK_PROPERTIES(ShowCursor, CursorColor, kCursor)

#undef ZARBEL_MARK_PROPERTIES

bool TChessBrd::DrawArrows() const {
  return d->extras.DrawArrows();
}

// This setter and SetKeepArrows emit the same drawArrowsChanged signal, so a listener cannot tell
// which property changed.
void TChessBrd::SetDrawArrows(bool value) {
  Change(
      DrawArrows(), value, [this](bool v) { d->extras.SetDrawArrows(v); },
      [this](bool) { Q_EMIT drawArrowsChanged(); });
}

bool TChessBrd::KeepArrows() const {
  return d->extras.KeepArrows();
}

void TChessBrd::SetKeepArrows(bool value) {
  Change(
      KeepArrows(), value, [this](bool v) { d->extras.SetKeepArrows(v); },
      [this](bool) { Q_EMIT drawArrowsChanged(); });
}

QString TChessBrd::SpeechLanguage() const {
  return d->extras.SpeechLanguage();
}

void TChessBrd::SetSpeechLanguage(const QString& language) {
  Change(
      SpeechLanguage(), language, [this](const QString& l) { d->extras.SetSpeechLanguage(l); },
      [this](const QString& l) { Q_EMIT speechLanguageChanged(l); });
}

// ---- Arrows and circles from code.

bool TChessBrd::AddArrow(Square from, Square to, const QColor& color) {
  return d->extras.AddArrow(from, to, color);
}

bool TChessBrd::RemoveArrow(Square from, Square to) {
  return d->extras.RemoveArrow(from, to);
}

void TChessBrd::ClearArrows() {
  d->extras.ClearArrows();
}

QList<TChessBrd::Arrow> TChessBrd::Arrows() const {
  QList<Arrow> arrows;
  // Copied into the public Arrow type, in the order the core keeps them.
  for (const BoardArrow& arrow : d->extras.Arrows())
    arrows.append(Arrow{arrow.from, arrow.to, arrow.color});
  return arrows;
}

int TChessBrd::AddArrowsOfComment(const QString& comment) {
  return d->extras.AddArrowsOfComment(comment);
}

Square TChessBrd::KeyboardCursor() const {
  return d->extras.Cursor();
}

void TChessBrd::SetKeyboardCursor(Square sq) {
  d->extras.SetCursor(sq);
}

QString TChessBrd::MoveAnnouncement() const {
  return d->extras.Announcement();
}

// ---- Keys and focus.

void TChessBrd::keyPressEvent(QKeyEvent* event) {
  // The core gets the key code and the modifiers as an int. An event it handles is accepted; any
  // other goes to QWidget, which ignores it so the parent can receive it.
  if (d->extras.Key(event->key(), static_cast<int>(event->modifiers()))) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TChessBrd::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The base class runs first, then the core learns that the board has the focus; focusOutEvent
  // uses the same order.
  d->extras.FocusChanged(true);
}

void TChessBrd::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  d->extras.FocusChanged(false);
}

}  // namespace zarbel
