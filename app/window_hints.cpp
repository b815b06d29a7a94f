#include "app/window_hints.h"

#include <QGuiApplication>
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

bool CompositorPlacesWindows() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace zarbel
