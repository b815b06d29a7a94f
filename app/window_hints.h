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

/// True on Wayland, where the compositor decides where every window appears
/// and keeps its clients from moving them, and where Qt draws the windows'
/// decoration itself when the compositor leaves it to the client. False on
/// X11, with or without a window manager (which follows a position the
/// program asks for), and on platforms without windows of their own
/// (offscreen, minimal).
bool OnWayland();

/// Keeps `window`, whose size is fixed, at that size where the platform's
/// decoration offers a maximise button and resize borders all the same: Qt's
/// own decoration on Wayland does so on every window. A Wayland compositor
/// sizes a maximised or full-screen window itself and ends the connection of
/// a client that does not take that size, program and game with it. So on
/// Wayland the window takes any size the compositor gives it, asks at once
/// for its normal state again when it was maximised or made full-screen, and
/// in its normal state goes back to its one size whenever it was given
/// another: the maximise button and the borders do nothing to it for good.
/// Call it once the size is fixed. Does nothing off Wayland, where the window
/// manager keeps to the window's fixed size itself.
void KeepNormalState(QWidget* window);

/// What KeepNormalState() does on Wayland, on any platform (for tests).
void KeepNormalStateEverywhere(QWidget* window);

}  // namespace zarbel
