#include "app/title_bar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace zarbel {
namespace {

constexpr QSize kButtonSize(16, 14);
constexpr int kButtonGap = 2;
constexpr int kIconSize = 16;

QToolButton* MakeButton(QWidget* bar, QStyle::StandardPixmap picture, const QString& name) {
  auto* button = new QToolButton(bar);
  button->setIcon(bar->style()->standardIcon(picture, nullptr, bar));
  button->setIconSize(QSize(12, 10));
  button->setFixedSize(kButtonSize);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolTip(name);
  button->setAccessibleName(name);
  return button;
}

}  // namespace

TitleBar::TitleBar(QWidget* window)
    : QWidget(window),
      minimize_(MakeButton(this, QStyle::SP_TitleBarMinButton, QStringLiteral("Minimieren"))),
      close_(MakeButton(this, QStyle::SP_TitleBarCloseButton, QStringLiteral("Schließen"))) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Queued, as the window may be closed and deleted from within the click.
  connect(minimize_, &QToolButton::clicked, window, &QWidget::showMinimized, Qt::QueuedConnection);
  connect(close_, &QToolButton::clicked, window, &QWidget::close, Qt::QueuedConnection);
  connect(window, &QWidget::windowTitleChanged, this, qOverload<>(&QWidget::update));
  connect(window, &QWidget::windowIconChanged, this, qOverload<>(&QWidget::update));
}

void TitleBar::PlaceButtons() {
  const int top = (height() - kButtonSize.height()) / 2;
  int left = width() - kButtonGap - kButtonSize.width();
  close_->move(left, top);
  left -= kButtonGap + kButtonSize.width();
  minimize_->move(left, top);
}

void TitleBar::resizeEvent(QResizeEvent* event) {
  PlaceButtons();
  QWidget::resizeEvent(event);
}

bool TitleBar::event(QEvent* event) {
  // Every widget of a window hears of the window's activation.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
    update();
  }
  return QWidget::event(event);
}

void TitleBar::paintEvent(QPaintEvent* /*event*/) {
  const bool active = isActiveWindow();
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(active ? QPalette::Active : QPalette::Inactive,
                                           active ? QPalette::Highlight : QPalette::Dark));
  int left = 2;
  const QIcon icon = window()->windowIcon();
  if (!icon.isNull()) {
    icon.paint(&painter, QRect(left, (height() - kIconSize) / 2, kIconSize, kIconSize));
    left += kIconSize + 2;
  }
  QFont font = this->font();
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
  // The caption as the window has it; cut short with an ellipsis only where
  // the window is too narrow for it.
  const QRect text(left, 0, minimize_->x() - kButtonGap - left, height());
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   painter.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight,
                                                    text.width()));
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
  // The window system moves the window for as long as the button is held.
  if (event->button() == Qt::LeftButton && window()->windowHandle() != nullptr &&
      window()->windowHandle()->startSystemMove()) {
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void InstallOwnTitleBar(QWidget* window) {
  const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // Frameless alone: Qt's Wayland plugin decorates a frameless window that
  // still asks for a title or buttons.
  window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  const int height = TitleBar::kHeight;
  window->setContentsMargins(0, height, 0, 0);
  for (QWidget* control : controls) {
    if (!control->isWindow()) control->move(control->x(), control->y() + height);
  }
  auto* bar = new TitleBar(window);
  bar->setGeometry(0, 0, window->width(), height);
  window->setFixedSize(window->width(), window->height() + height);
}

bool QtDecoratesWindows() {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return false;
  // Qt decides on a window's decoration when the window is shown, and tells
  // its frame margins from then on. A probe window, shown and destroyed again
  // before the event loop runs, gets no content and never reaches the screen.
  QWindow probe;
  probe.setFlags(Qt::Window);
  probe.resize(1, 1);
  probe.show();
  const bool decorated = probe.frameMargins() != QMargins();
  probe.destroy();
  return decorated;
}

}  // namespace zarbel
