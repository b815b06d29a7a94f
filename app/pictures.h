#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace zarbel {

/// The icon of a tool button from its picture: two 16 x 16 images side by side,
/// the normal one on the left and the one for the disabled state on the right,
/// on an olive ground (128, 128, 0) that becomes transparent. A picture that
/// cannot be read, or is not 32 x 16, gives a null icon (the button then shows
/// no picture); a wider or taller one is cut to 32 x 16.
/// When the picture's copy at twice the size lies next to it (the name
/// resources::Path2x gives; 64 x 32, same halves, with an alpha channel or the
/// olive ground), the icon carries it as well, with device pixel ratio 2: Qt
/// then shows it on every screen whose ratio is above 1.
QIcon ToolButtonIcon(const QString& path);

/// The icon of a push button from an image with its own transparency; a null
/// icon when the image cannot be read. Its copy at twice the size, when there
/// is one, is added with device pixel ratio 2 as for a tool button.
QIcon PushButtonIcon(const QString& path);

/// The picture at `path` for a screen of device pixel ratio `ratio`: above 1,
/// its copy at twice the size (resources::Path2x) with devicePixelRatio 2, so
/// that it stands for a picture of the 1x size in logical pixels; at 1 or
/// below, or when there is no such copy, the picture at `path` itself. Only
/// the picture returned is read.
QImage PictureForRatio(const QString& path, qreal ratio);

}  // namespace zarbel
