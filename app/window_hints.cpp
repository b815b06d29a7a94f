#include "app/window_hints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(ZARBEL_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace zarbel {
namespace {

// The Motif hints as window managers read them: five 32-bit fields.
enum : std::uint32_t {
  kHintFunctions = 1u << 0,
  kHintDecorations = 1u << 1,
  kFunctionMove = 1u << 2,
  kFunctionMinimize = 1u << 3,
  kFunctionClose = 1u << 5,
  kDecorationBorder = 1u << 1,
  kDecorationTitle = 1u << 3,
  kDecorationMenu = 1u << 4,
  kDecorationMinimize = 1u << 5,
};

}  // namespace

void AdvertiseFixedSingleBorder(QWidget* window) {
#if defined(ZARBEL_HAVE_XCB) && QT_CONFIG(xcb)
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window->winId());
  static constexpr char kName[] = "_MOTIF_WM_HINTS";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::strlen(kName), kName), nullptr);
  if (atom == nullptr) return;
  const std::array<std::uint32_t, 5> hints = {
      kHintFunctions | kHintDecorations, kFunctionMove | kFunctionMinimize | kFunctionClose,
      kDecorationBorder | kDecorationTitle | kDecorationMenu | kDecorationMinimize, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom->atom, atom->atom, 32,
                      hints.size(), hints.data());
  xcb_flush(connection);
  std::free(atom);
#else
  (void)window;
#endif
}

bool OnWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

namespace {

// Keeps a window at one size in its normal state and undoes a maximised or
// full-screen state (see KeepNormalState).
class NormalStateKeeper : public QObject {
 public:
  explicit NormalStateKeeper(QWidget* window)
      : QObject(window), window_(window), size_(window->size()) {
    // Any size the compositor asks for is taken, and the normal one restored.
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_->installEventFilter(this);
    if (window_->windowHandle() != nullptr) Watch();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    // The native window exists from the first show on.
    if (event->type() == QEvent::Show && !watching_ && window_->windowHandle() != nullptr) Watch();
    if (event->type() == QEvent::Resize) Resized();
    // The window has been painted at the compositor's size, and shown so
    // once this paint is done: only now does the compositor count the window
    // as maximised and take the normal state back.
    if (event->type() == QEvent::Paint && askNormal_) {
      askNormal_ = false;
      QTimer::singleShot(0, this, [this] { AskForNormalState(); });
    }
    // The compositor's word that the window is back in its normal state.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous() &&
        window_->windowState() == Qt::WindowNoState) {
      undoing_ = false;
      Resized();
    }
    return false;
  }

 private:
  void Watch() {
    watching_ = true;
    connect(window_->windowHandle(), &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) {
              if (state != Qt::WindowMaximized && state != Qt::WindowFullScreen) return;
              // The window keeps the compositor's size until the compositor
              // has taken the normal state back: a window of another size in
              // a maximised state is the fault that ends the connection.
              undoing_ = true;
              askNormal_ = true;
              // Should no paint come, the state is undone all the same.
              QTimer::singleShot(500, this, [this] {
                if (askNormal_) AskForNormalState();
              });
            });
  }

  void AskForNormalState() {
    askNormal_ = false;
    const Qt::WindowStates states = window_->windowHandle()->windowStates();
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
      window_->windowHandle()->setWindowStates(Qt::WindowNoState);
  }

  void Resized() {
    if (undoing_) {
      // Back in the normal state, the compositor gives the normal size back.
      if (window_->size() == size_) undoing_ = false;
      return;
    }
    // A size given to the window in its normal state, by a drag at its
    // border, say, is given back at once.
    if (window_->windowState() == Qt::WindowNoState && window_->size() != size_)
      window_->resize(size_);
  }

  QWidget* window_;
  QSize size_;
  bool watching_ = false;
  bool undoing_ = false;
  bool askNormal_ = false;
};

}  // namespace

void KeepNormalState(QWidget* window) {
  if (OnWayland()) KeepNormalStateEverywhere(window);
}

void KeepNormalStateEverywhere(QWidget* window) {
  new NormalStateKeeper(window);
}

}  // namespace zarbel
