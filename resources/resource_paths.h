// Where the embedded pictures live in the Qt resource system. Linking the
// library `zarbel_resources` makes them available; nothing needs to be
// initialised by hand.
#pragma once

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

}  // namespace zarbel::resources
