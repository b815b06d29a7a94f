#include "app/help_viewer.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "app/data_files.h"
#include "app/window_hints.h"
#include "app/window_placement.h"

namespace zarbel {

namespace {
// A help file larger than this is no help file of ours; reading stops there.
constexpr qint64 kMaxHelpFileSize = 1 << 20;
// Pixels between the main window and the help beside it.
constexpr int kGapToOwner = 8;
// The narrowest the text beside the list of topics becomes, so that the help
// fits into a strip beside the main window: a column of some thirty letters.
constexpr int kLeastTextWidth = 200;

// The margins of a window's frame, from its frame and inner geometry.
QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}
}  // namespace

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window),
      contents_(new QListWidget(this)),
      text_(new QTextBrowser(this)),
      back_(new QPushButton(QStringLiteral("&Zurück"), this)) {
  setWindowTitle(QStringLiteral("Hilfe"));
  resize(680, 440);
  wanted_ = size();

  contents_->setFixedWidth(170);
  text_->setMinimumWidth(kLeastTextWidth);
  text_->setOpenLinks(false);
  auto* home = new QPushButton(QStringLiteral("&Inhalt"), this);
  auto* close = new QPushButton(QStringLiteral("&Schließen"), this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(home);
  buttons->addWidget(back_);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* panes = new QHBoxLayout;
  panes->addWidget(contents_);
  panes->addWidget(text_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addLayout(panes, 1);

  connect(contents_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ShowTopic(item->data(Qt::UserRole).toInt(), true); });
  connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.scheme() == QStringLiteral("topic")) ShowTopic(url.path().toInt(), true);
  });
  connect(home, &QPushButton::clicked, this, [this] {
    if (!file_.topics.isEmpty()) ShowTopic(file_.topics.first().number, true);
  });
  connect(back_, &QPushButton::clicked, this, &HelpViewer::GoBack);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void HelpViewer::ShowHelp(const QString& fileName, int context) {
  file_ = {};
  history_.clear();
  contents_->clear();

  const QString path = FindDataFile(fileName);
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
    setWindowTitle(QStringLiteral("Hilfe"));
    ShowMessage(QStringLiteral("Die Hilfedatei \u201E%1\u201C wurde nicht gefunden.\n\n"
                               "Gesucht in:\n%2")
                    .arg(fileName, DataSearchPath().join(QLatin1Char('\n'))));
  } else {
    file_ = ParseHelpFile(file.read(kMaxHelpFileSize));
    setWindowTitle(file_.title.isEmpty() ? QStringLiteral("Hilfe") : file_.title);
    for (const HelpTopic& topic : std::as_const(file_.topics)) {
      auto* item = new QListWidgetItem(topic.title, contents_);
      item->setData(Qt::UserRole, topic.number);
    }
    // The list is as wide as its longest title, so that no title is cut.
    const int titles = contents_->sizeHintForColumn(0) + 2 * contents_->frameWidth() + 6;
    contents_->setFixedWidth(qBound(150, titles, 300));
    if (file_.topics.isEmpty()) {
      ShowMessage(
          QStringLiteral("Die Hilfedatei \u201E%1\u201C enthält kein Thema.").arg(fileName));
    } else {
      ShowTopic(file_.Find(context) != nullptr ? context : file_.topics.first().number, false);
    }
  }
  if (!isVisible()) PlaceOnOpening();
  show();
  raise();
  activateWindow();
}

void HelpViewer::PlaceOnOpening() {
  // On Wayland no program places its windows: the compositor does.
  if (OnWayland()) return;
  const QWidget* owner = parentWidget();
  const QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
  if (owner == nullptr || screen == nullptr) return;
  create();
  // Where the person put it last, as long as that is still on a screen. The
  // inside is placed, not the frame: its place is the same with or without a
  // window manager's frame around it, known or not yet known.
  if (personPlace_ && QGuiApplication::screenAt(QRect(*personPlace_, size()).center()) != nullptr) {
    setGeometry(QRect(*personPlace_, size()));
    placedAt_ = *personPlace_;
    placedSize_ = size();
    return;
  }
  // Beside the owner, placed by the frames. A window manager tells a
  // window's frame only once it has framed it: until then the viewer's frame
  // is taken to be the owner's, which the same manager drew.
  QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  if (frame.isNull()) frame = FrameMargins(*owner);
  const QSize frameExtra(frame.left() + frame.right(), frame.top() + frame.bottom());
  const QRect room = screen->availableGeometry();
  const QRect ownerFrame = owner->frameGeometry();
  const int least = std::max(minimumSizeHint().width(), minimumWidth()) + frameExtra.width();
  const int width =
      WidthBeside(ownerFrame, wanted_.width() + frameExtra.width(), least, room, kGapToOwner);
  const QRect place = PlaceBeside(ownerFrame, QSize(width, wanted_.height() + frameExtra.height()),
                                  room, kGapToOwner);
  const QRect inside = place.marginsRemoved(frame);
  setGeometry(inside);
  placedAt_ = inside.topLeft();
  placedSize_ = inside.size();
}

void HelpViewer::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A window minimised with its owner is not closed; only a closing counts.
  if (event->spontaneous() || OnWayland()) return;
  if (geometry().topLeft() != placedAt_) personPlace_ = geometry().topLeft();
  if (size() != placedSize_) wanted_ = size();
}

QString HelpViewer::ShownText() const {
  return text_->toPlainText();
}

void HelpViewer::ShowTopic(int number, bool remember) {
  const HelpTopic* topic = file_.Find(number);
  if (topic == nullptr) return;  // a link to a topic the file lacks leads nowhere
  if (remember && current_ != 0 && current_ != number) history_.append(current_);
  current_ = number;
  text_->setHtml(HelpTopicToHtml(*topic));
  for (int row = 0; row < contents_->count(); ++row) {
    if (contents_->item(row)->data(Qt::UserRole).toInt() == number) contents_->setCurrentRow(row);
  }
  back_->setEnabled(!history_.isEmpty());
}

void HelpViewer::ShowMessage(const QString& text) {
  current_ = 0;
  text_->setPlainText(text);
  back_->setEnabled(false);
}

void HelpViewer::GoBack() {
  if (history_.isEmpty()) return;
  ShowTopic(history_.takeLast(), false);
}

}  // namespace zarbel
