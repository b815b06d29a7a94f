// Reading a group box's caption off a picture of the window: the rows its
// letters take and the row where the frame's top line runs beside it. Shared
// by the window test (the widget's own picture) and the end-to-end test (the
// X server's).
#pragma once

#include <QImage>
#include <QPoint>
#include <QtGlobal>
#include <algorithm>

struct CaptionRows {
  int textTop = -1;     // first row with a dark caption pixel; -1 for none
  int textBottom = -1;  // last such row
  int frameLine = -1;   // first row, 10 pixels right of the caption, that
                        // is not the panel's grey; -1 for none
};

// Looks for dark letters in the 70 x 20 pixels from `topLeft`, then for the
// frame line beside them from topLeft's row down to (not including) `bottom`.
inline CaptionRows FindCaptionRows(const QImage& shot, QPoint topLeft, int bottom) {
  CaptionRows rows;
  int textRight = -1;
  for (int y = topLeft.y(); y < topLeft.y() + 20; ++y)
    for (int x = topLeft.x(); x < topLeft.x() + 70; ++x) {
      if (qGray(shot.pixel(x, y)) >= 80) continue;
      if (rows.textTop < 0) rows.textTop = y;
      rows.textBottom = y;
      textRight = std::max(textRight, x);
    }
  if (rows.textTop < 0) return rows;
  for (int y = topLeft.y(); y < bottom && rows.frameLine < 0; ++y) {
    if (qAbs(qGray(shot.pixel(textRight + 10, y)) - 192) > 30) rows.frameLine = y;
  }
  return rows;
}
