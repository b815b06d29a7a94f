// Where the embedded pictures live in the Qt resource system. Linking the
// library `zarbel_resources` makes them available; nothing needs to be
// initialised by hand.
#pragma once

#include <QImage>
#include <QString>

namespace zarbel::resources {

// The built-in piece set of a `StandardSet` ordinal (0 "SET16" ... 6
// "SETORVAN40"), e.g. ":/pieces/SET40.bmp"; an empty string for an ordinal
// outside 0..6.
QString PieceSetPath(int ordinal);

// The resource name of a built-in set ("SET40"); empty outside 0..6.
QString PieceSetName(int ordinal);

// The main window's stored pictures.
inline constexpr char kCustomPieceSet[] = ":/form/custom_set.bmp";  // 216 x 144
inline constexpr char kMarbleTexture[] = ":/form/marble.bmp";       // 640 x 480

// Tool-button pictures, 32 x 16: the normal image on the left, the disabled
// one on the right, on an olive ground (128, 128, 0) meant to be transparent.
inline constexpr char kAutoplayStartButton[] = ":/buttons/autoplay_start.bmp";
inline constexpr char kAutoplayStopButton[] = ":/buttons/autoplay_stop.bmp";
inline constexpr char kTakeBackButton[] = ":/buttons/take_back.bmp";

// The program's icon, square with an alpha channel, at each of these sizes:
// AppIconPath(48) is ":/icons/zarbel-schach-48.png"; an empty string for a
// size not in the list.
inline constexpr int kAppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
QString AppIconPath(int size);

// Push-button pictures with an alpha channel.
inline constexpr char kOkButton[] = ":/buttons/ok.png";
inline constexpr char kHelpButton[] = ":/buttons/help.png";

// The copy of a picture made for screens of twice the density: the same
// folder and name with "@2x" and the extension ".png", e.g. ":/pieces/SET40.bmp"
// gives ":/pieces/SET40@2x.png". It shows the same drawing at twice the width
// and height in the same layout: piece sets and the marble in 256 colours or
// fewer; tool buttons (64 x 32) and push buttons (32 x 32) with an alpha
// channel instead of the olive ground. Every piece set, the main window's
// custom set and marble, and every button picture has one; the icon has its
// own sizes. An empty string for an empty path.
QString Path2x(const QString& path);

// Reads the picture at `path` (a resource or a file) in the format its name
// ends in, ".bmp" or ".png" in either case, with Qt's own readers for these
// two. Qt's image-format plugins (GIF, ICO, JPEG, SVG, ...), which every
// picture read by guessing its format would load into the process, stay
// unloaded. A null image for any other name, a missing file or one that is
// not in its name's format.
QImage ReadPicture(const QString& path);

}  // namespace zarbel::resources
