#include "toolkit/controls.h"

#include <qdrawutil.h>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>
#include <QStylePainter>
#include <QVBoxLayout>

namespace zarbel {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 2, 4, 2);
  layout->setSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    group_->addButton(button, i);
    layout->addWidget(button);
  }
  // idToggled covers the mouse, the arrow keys and SetItemIndex alike; the
  // button that loses its check reports too, and is not a change of its own.
  connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    // Tab enters the group at its selected item only; the arrow keys move
    // within it.
    group_->button(id)->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    if (checked && OnClick) OnClick();
  });
  for (QAbstractButton* button : group_->buttons()) button->setFocusPolicy(Qt::ClickFocus);
}

int TRadioGroup::ItemIndex() const {
  return group_->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* button = group_->button(index)) button->setChecked(true);
}

QRadioButton* TRadioGroup::Item(int index) const {
  return static_cast<QRadioButton*>(group_->button(index));
}

void TRadioGroup::paintEvent(QPaintEvent*) {
  // An etched frame whose top line runs through the middle of the caption;
  // the caption, 8 pixels in, is set on the group's ground over that line.
  constexpr int kCaptionLeft = 8;
  constexpr int kCaptionGap = 2;
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const int line = metrics.height() / 2;
  qDrawShadeRect(&painter, QRect(0, line, width(), height() - line), palette(), true);
  const QString caption = title();
  if (caption.isEmpty()) return;
  const QRect captionRect(kCaptionLeft - kCaptionGap, 0,
                          metrics.horizontalAdvance(caption) + 2 * kCaptionGap, metrics.height());
  painter.fillRect(captionRect, palette().window());
  style()->drawItemText(&painter, captionRect, Qt::AlignCenter, palette(), isEnabled(), caption,
                        QPalette::WindowText);
}

TBitBtn::TBitBtn(const QString& caption, int margin, int spacing, QWidget* parent)
    : QPushButton(caption, parent), margin_(margin), spacing_(spacing) {
  // Enter and Space click the button that has the focus, as in a dialog.
  setAutoDefault(true);
}

void TBitBtn::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QIcon icon = option.icon;
  const QString text = option.text;
  option.icon = QIcon();
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  // A pressed button shifts its content as the style does for its own labels.
  const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);
  const int shiftX =
      down ? style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this) : 0;
  const int shiftY = down ? style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this) : 0;
  const QSize iconSize = option.iconSize;
  int x = margin_ + shiftX;
  if (!icon.isNull()) {
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap pixmap = icon.pixmap(iconSize, devicePixelRatio(), mode);
    const int y = (height() - iconSize.height()) / 2 + shiftY;
    painter.drawPixmap(x, y, pixmap);
    x += iconSize.width() + spacing_;
  }
  const QRect textRect(x, shiftY, width() - x, height());
  style()->drawItemText(&painter, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                        palette(), isEnabled(), text, QPalette::ButtonText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(4, 4, -4, -4);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {
  lineEdit()->setReadOnly(true);
  setContextMenuPolicy(Qt::NoContextMenu);
  // The buttons, the arrow keys and Tab select the whole text, ready to be
  // typed over; here that would only hide the digit behind the highlight.
  connect(lineEdit(), &QLineEdit::selectionChanged, this, [this] {
    if (lineEdit()->hasSelectedText()) lineEdit()->deselect();
  });
}

void TSpinEdit::paintEvent(QPaintEvent*) {
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  // Fusion draws a spin box's frame one pixel inside its top and bottom edges.
  if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {
    option.rect.adjust(0, -1, 0, 1);
  }
  QStylePainter painter(this);
  painter.drawComplexControl(QStyle::CC_SpinBox, option);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      QSpinBox::keyPressEvent(event);
      return;
    default:
      // Everything else (Page Up/Down, digits, Enter) belongs to the window.
      event->ignore();
  }
}

void TSpinEdit::wheelEvent(QWheelEvent* event) {
  event->ignore();
}

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(false);
}

void TListBox::SetLines(const QStringList& lines) {
  clear();
  for (const QString& line : lines) {
    auto* item = new QListWidgetItem(line, this);
    item->setSizeHint(QSize(0, itemHeight_));
  }
  setCurrentRow(-1);
  clearSelection();
  scrollToTop();
}

void TListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr) {
    RaiseClick();
  }
}

void TListBox::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  const bool wasSelected = !selectedItems().isEmpty();
  QListWidget::keyPressEvent(event);
  const bool selectedNow = !selectedItems().isEmpty();
  if (selectedNow && (currentRow() != before || !wasSelected)) RaiseClick();
}

void TListBox::RaiseClick() {
  if (OnClick) OnClick();
}

}  // namespace zarbel
