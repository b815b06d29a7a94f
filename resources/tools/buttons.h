// The pictures on the main window's buttons.
#pragma once

#include <QImage>

namespace zarbel::art {

// The olive ground of the tool-button pictures, which the buttons treat as
// transparent.
inline constexpr QRgb kToolGround = 0xff808000u;

// Tool-button pictures, 32 x 16 in 16 colours (Format_Indexed8): the normal
// 16 x 16 image on the left, the one for the disabled state on the right.
QImage MakeAutoplayStartButton();  // a computer
QImage MakeAutoplayStopButton();   // a red prohibition sign over an exclamation mark
QImage MakeTakeBackButton();       // a blue arrow pointing left

// The tool-button pictures for screens of twice the density: 64 x 32 with an
// alpha channel (Format_ARGB32), the normal 32 x 32 image on the left and the
// disabled one on the right, on a transparent ground. The same drawings as
// above, drawn as figures with smooth edges instead of pixel by pixel.
QImage MakeAutoplayStartButton2x();
QImage MakeAutoplayStopButton2x();
QImage MakeTakeBackButton2x();

// Push-button pictures, 16 x 16 times `scale` with an alpha channel
// (Format_ARGB32); 2 gives the picture for screens of twice the density.
QImage MakeOkButton(int scale = 1);    // a green tick
QImage MakeHelpButton(int scale = 1);  // a question mark

}  // namespace zarbel::art
