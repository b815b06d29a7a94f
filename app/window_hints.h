#pragma once

#include <QWidget>

namespace zarbel {

/// Tells the window manager that `window` has a fixed single border: a title
/// bar with the system menu, a minimise and a close button, and a border
/// without resize handles; it can be moved, minimised and closed, but neither
/// resized nor maximised. On X11 these are the window's Motif hints, which Qt
/// fills from the window flags alone and so offers resizing even for a
/// window of fixed size. Creates the native window if there is none yet;
/// does nothing on other platforms. Call it once the flags are set, as a new
/// set of flags makes Qt write its own hints again.
void AdvertiseFixedSingleBorder(QWidget* window);

/// True where the program cannot place its windows on the screen: a Wayland
/// compositor decides where every window appears and keeps its clients from
/// moving them. False on X11, with or without a window manager (which follows
/// a position the program asks for), and on platforms without windows of
/// their own (offscreen, minimal).
bool CompositorPlacesWindows();

}  // namespace zarbel
