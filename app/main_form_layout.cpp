// Building the main window: its own settings, the board with its settings in a
// fixed order, the control panel and the status bar. Every control sits at a
// fixed place: the window cannot be resized.

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>

#include <zarbelschach/chess_brd.h>
#include "app/edge_docking.h"
#include "app/main_form.h"
#include "app/pictures.h"
#include "app/sound_player.h"
#include "app/window_hints.h"
#include "resources/resource_paths.h"
#include "toolkit/screen_watch.h"

namespace zarbel {

namespace {

constexpr int kClientWidth = 532;
constexpr int kClientHeight = 395;
constexpr int kBoardSize = 376;

QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Text, color);
  palette.setColor(QPalette::ButtonText, color);
  widget->setPalette(palette);
}

void SetGround(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, color);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// The window's fonts are named as on the desktop they were chosen for; where
// those families are missing, the metric-compatible Liberation fonts stand in,
// so that every caption keeps the width the fixed layout was made for.
void InstallFontSubstitutes() {
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
}

// The program's own icon, in every size the desktop may ask for.
QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : zarbel::resources::kAppIconSizes) {
    icon.addPixmap(
        QPixmap::fromImage(zarbel::resources::ReadPicture(zarbel::resources::AppIconPath(size))));
  }
  return icon;
}

// Runs an action once, a moment after the window's first frame is on screen:
// Qt paints and flushes a window while it handles the window system's first
// Expose, and the action waits a little longer, so that nothing it does holds
// up the frame.
class FirstFrameWatch : public QObject {
 public:
  FirstFrameWatch(QWidget* window, std::function<void()> action)
      : QObject(window), window_(window), action_(std::move(action)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QWindow* handle = window_->windowHandle();
    if (watched == window_ && event->type() == QEvent::Show && handle != nullptr) {
      window_->removeEventFilter(this);
      handle->installEventFilter(this);
    } else if (handle != nullptr && watched == handle && event->type() == QEvent::Expose &&
               handle->isExposed()) {
      handle->removeEventFilter(this);
      QTimer::singleShot(kDelayMs, this, [this] {
        action_();
        deleteLater();
      });
    }
    return false;
  }

 private:
  static constexpr int kDelayMs = 200;
  QWidget* window_;
  std::function<void()> action_;
};

QToolButton* MakeToolButton(QWidget* parent, int left, const QString& tip, const QString& picture) {
  auto* button = new QToolButton(parent);
  button->setGeometry(left, 344, 25, 25);
  button->setToolTip(tip);
  button->setIcon(ToolButtonIcon(picture));
  button->setIconSize(QSize(16, 16));
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

TForm1::TForm1(SoundPlayer* player, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      player_(player) {
  if (player_ == nullptr) {
    ownPlayer_ = MakeProgramSoundPlayer();
    player_ = ownPlayer_.get();
  }
  // The sound system is loaded just after the first frame, never on the way
  // to it, and before the person can ask for a cue: loaded for the first cue
  // itself, it would come out some 20 to 70 ms late.
  new FirstFrameWatch(this, [this] { player_->Prepare(); });
  InstallFontSubstitutes();
  setWindowTitle(kFormCaption);
  setWindowIconText(kApplicationTitle);
  setWindowIcon(ProgramIcon());
  setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, false));
  setFixedSize(kClientWidth, kClientHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }

  CreateBoard();
  CreatePanel();
  CreateStatusBar();
  // Should the window be given another size after all, the panel and the
  // status bar keep to its edges.
  auto* docking = new zarbel::EdgeDocking(this);
  docking->DockBottom(StatusBar1);
  docking->DockRight(Panel1);
  zarbel::AdvertiseFixedSingleBorder(this);
  // Qt's decoration on Wayland offers a maximise button on every window.
  zarbel::KeepNormalState(this);
  SetKeyboardOrder();
  // A new screen may want pictures of another size.
  new zarbel::ScreenWatch(*this, [this] { UsePicturesFor(devicePixelRatioF()); });
  // Only now do the controls and the board report to the handlers, so that
  // applying the settings above ran none of them.
  ConnectHandlers();
}

TForm1::~TForm1() = default;

void TForm1::CreateBoard() {
  ChessBrd1 = new TChessBrd(this);
  ChessBrd1->setGeometry(0, 0, kBoardSize, kBoardSize);
  ApplyBoardSettings();
  // The board takes no focus here and keeps every feature beyond the drag
  // off; a screen reader still reads its squares and each move, in the
  // window's language.
  ChessBrd1->SetSpeechLanguage(QStringLiteral("de"));
}

void TForm1::ApplyBoardSettings() {
  // In the order the board stores its properties; the pictures and the font
  // are filled into the board's own objects, without a setter or a repaint.
  TChessBrd* board = ChessBrd1;
  board->SetAnimateMoves(true);
  // Each one-pixel step of a slide lasts at least 3 ms: e2-e4 (83 steps) glides
  // for about a quarter of a second, a knight's move (125 steps) for under
  // two fifths, on any machine fast enough to move the piece within a step.
  board->SetAnimationDelay(2);
  board->SetBoardLines(true);
  // On a screen of more than one device pixel per logical pixel the board
  // gets the pictures drawn at twice the size, marked as such; else only the
  // 1x ones are read.
  const qreal ratio = devicePixelRatioF();
  board->FillBorderBitmap(
      PictureForRatio(QString::fromLatin1(zarbel::resources::kMarbleTexture), ratio));
  board->SetBorderColor(TColor::FromRgb(255, 255, 0));
  board->SetCastlingAllowed(CastleSet::All());
  board->SetComputerPlaysBlack(true);
  board->SetComputerPlaysWhite(false);
  TFont coordFont;
  coordFont.Name = QStringLiteral("Arial");
  coordFont.SetPixelHeight(9);
  coordFont.Color = clWhite;
  coordFont.Style = 0;
  board->FillCoordFont(coordFont);
  // Filled in before StandardSize, whose loading then builds the pieces from it.
  board->FillCustomPieceSet(
      PictureForRatio(QString::fromLatin1(zarbel::resources::kCustomPieceSet), ratio));
  board->SetDisplayCoords(CoordSet::All());
  board->SetPosition(
      QStringLiteral("rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR"));
  board->SetResizable(false);
  board->SetResizeMinSize(100);
  board->SetResizeMaxSize(1000);
  board->SetSearchDepth(1);
  board->SetSizeOfBorder(24);
  board->SetSizeOfSquare(41);
  board->SetSquareColorDark(TColor::FromRgb(0, 0, 255));
  board->SetSquareColorLight(TColor::FromRgb(255, 255, 0));
  board->SetStandardSize(StandardSet::Size40);
  board->SetWhiteOnTop(false);
  board->SetWhiteToMove(true);
  board->SetThinkingPriority(TThreadPriority::tpNormal);
}

void TForm1::CreatePanel() {
  Panel1 = new QFrame(this);
  Panel1->setGeometry(kBoardSize, 0, kClientWidth - kBoardSize, kBoardSize);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetGround(Panel1, QColor(192, 192, 192));

  const QFont groupFont = PixelFont(QStringLiteral("Arial"), 11, true);
  const QStringList sides{QStringLiteral("Mensch"), QStringLiteral("Computer")};
  RadioGroup1 = new TRadioGroup(QStringLiteral("Weiss"), sides, Panel1);
  RadioGroup1->setGeometry(24, 8, 113, 57);
  RadioGroup1->setFont(groupFont);
  SetTextColor(RadioGroup1, Qt::black);
  RadioGroup1->SetItemIndex(0);
  RadioGroup2 = new TRadioGroup(QStringLiteral("Schwarz"), sides, Panel1);
  RadioGroup2->setGeometry(24, 72, 113, 57);
  RadioGroup2->setFont(groupFont);
  SetTextColor(RadioGroup2, Qt::black);
  RadioGroup2->SetItemIndex(1);

  ListBox1 = new TListBox(Panel1);
  ListBox1->setGeometry(24, 168, 113, 81);
  ListBox1->SetItemHeight(13);

  Label1 = new QLabel(QStringLiteral("Spielstärke"), Panel1);
  Label1->setGeometry(24, 140, 71, 16);
  Label1->setFont(PixelFont(QStringLiteral("Arial"), 13, true));
  SetTextColor(Label1, QColor(0, 0, 255));
  SetGround(Label1, QColor(192, 192, 192));

  SpeedButton1 = MakeToolButton(Panel1, 40, QStringLiteral("Autoplay starten"),
                                QString::fromLatin1(zarbel::resources::kAutoplayStartButton));
  SpeedButton3 = MakeToolButton(Panel1, 72, QStringLiteral("Autoplay anhalten"),
                                QString::fromLatin1(zarbel::resources::kAutoplayStopButton));
  SpeedButton2 = MakeToolButton(Panel1, 104, QStringLiteral("einen Zug zurück"),
                                QString::fromLatin1(zarbel::resources::kTakeBackButton));

  BitBtn1 = new TBitBtn(QStringLiteral("&Neues Spiel"), 8, 8, Panel1);
  BitBtn1->setGeometry(24, 264, 113, 25);
  BitBtn1->setIcon(PushButtonIcon(QString::fromLatin1(zarbel::resources::kOkButton)));
  BitBtn1->setDefault(true);
  BitBtn2 = new TBitBtn(QStringLiteral("&Hilfe anzeigen"), 4, 10, Panel1);
  BitBtn2->setGeometry(24, 296, 113, 25);
  BitBtn2->setIcon(PushButtonIcon(QString::fromLatin1(zarbel::resources::kHelpButton)));

  SpinEdit1 = new TSpinEdit(Panel1);
  SpinEdit1->setGeometry(104, 136, 33, 24);
  SpinEdit1->setRange(1, 5);
  SpinEdit1->setSingleStep(1);
  SpinEdit1->setValue(1);
  SpinEdit1->setFont(PixelFont(QStringLiteral("Arial"), 12, true));
  SetTextColor(SpinEdit1, QColor(255, 0, 0));
}

void TForm1::CreateStatusBar() {
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setGeometry(0, kBoardSize, kClientWidth, kClientHeight - kBoardSize);
  StatusBar1->setSizeGripEnabled(false);
  statusPanel_ = new QLabel(kTitleLine, StatusBar1);
  statusPanel_->setFixedWidth(375);
  statusPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StatusBar1->addWidget(statusPanel_);
}

void TForm1::SetKeyboardOrder() {
  ChessBrd1->setFocusPolicy(Qt::NoFocus);
  Label1->setFocusPolicy(Qt::NoFocus);
  StatusBar1->setFocusPolicy(Qt::NoFocus);
  QWidget* order[] = {RadioGroup1->Item(0),
                      RadioGroup1->Item(1),
                      RadioGroup2->Item(0),
                      RadioGroup2->Item(1),
                      ListBox1,
                      BitBtn1,
                      BitBtn2,
                      SpinEdit1};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm1::ConnectHandlers() {
  RadioGroup1->OnClick = [this] { RadioGroup1Click(nullptr); };
  RadioGroup2->OnClick = [this] { RadioGroup2Click(nullptr); };
  ListBox1->OnClick = [this] { ListBox1Click(nullptr); };
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(nullptr); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(nullptr); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(nullptr); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(nullptr); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(nullptr); });
  connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(nullptr); });

  ChessBrd1->OnLegalMove = [this](TObject* sender, Square from, Square to) {
    ChessBrd1LegalMove(sender, from, to);
  };
  ChessBrd1->OnIllegalMove = [this](TObject* sender, Square square) {
    ChessBrd1IllegalMove(sender, square);
  };
  ChessBrd1->OnCapture = [this](TObject* sender, Square from, Square to, char piece) {
    Capture(sender, from, to, piece);
  };
  ChessBrd1->OnCheck = [this](TObject* sender, Square from, Square to) {
    ChessBrd1Schach(sender, from, to);
  };
  ChessBrd1->OnMate = [this](TObject* sender, Square from, Square to) {
    ChessBrd1Mate(sender, from, to);
  };
  // The draws are told one by one, each with its reason. OnDraw stays without
  // a handler: a handled draw would mark the game over, and the engine is not
  // stopped while it is, yet play goes on after a draw by material.
  ChessBrd1->OnStaleMate = [this](TObject* sender, Square from, Square to) {
    ChessBrd1StaleMate(sender, from, to);
  };
  ChessBrd1->OnThreefoldPosition = [this](TObject* sender) { ChessBrd1ThreefoldPosition(sender); };
  ChessBrd1->OnNoMatingMaterial = [this](TObject* sender) { ChessBrd1NoMatingMaterial(sender); };
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Reaches the window only when the focused control let the key pass: a push
  // button with the focus clicks itself instead.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    BitBtn1->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  event->accept();
  // Qt ends the program after its last window is closed by posting a quit,
  // and a wait or a window that begins before the quit is handled drops it:
  // a close that came in just as a handler went on to its next wait would be
  // lost, the program left running. Ending the loop here leaves nothing
  // pending; every wait that is running, or begins later, returns at once.
  // (Without a running loop, as in a test that only builds the window,
  // there is nothing to end.)
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void TForm1::UsePicturesFor(qreal ratio) {
  // The marble's own ratio tells which pictures the board holds.
  if ((ratio > 1) == (ChessBrd1->BorderBitmap().devicePixelRatio() > 1)) return;
  ChessBrd1->SetBorderBitmap(
      PictureForRatio(QString::fromLatin1(zarbel::resources::kMarbleTexture), ratio));
  ChessBrd1->SetCustomPieceSet(
      PictureForRatio(QString::fromLatin1(zarbel::resources::kCustomPieceSet), ratio));
}

}  // namespace zarbel
