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

// Push-button pictures, 16 x 16 with an alpha channel (Format_ARGB32).
QImage MakeOkButton();    // a green tick
QImage MakeHelpButton();  // a question mark

}  // namespace zarbel::art
