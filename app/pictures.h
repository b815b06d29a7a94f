#pragma once

#include <QIcon>
#include <QString>

namespace zarbel {

/// The icon of a tool button from its picture: two 16 x 16 images side by side,
/// the normal one on the left and the one for the disabled state on the right,
/// on an olive ground (128, 128, 0) that becomes transparent. A picture that
/// cannot be read, or is not 32 x 16, gives a null icon (the button then shows
/// no picture); a wider or taller one is cut to 32 x 16.
QIcon ToolButtonIcon(const QString& path);

/// The icon of a push button from an image with its own transparency; a null
/// icon when the image cannot be read.
QIcon PushButtonIcon(const QString& path);

}  // namespace zarbel
