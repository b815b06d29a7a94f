/*
 * Translates the program's cursor identifiers into Qt's built-in pointer shapes with one switch.
 * Several identifiers share a shape: both wait identifiers give the wait cursor, both drag
 * identifiers the drag-move cursor, and both no-drop identifiers the forbidden cursor.
 */
#include "toolkit/qt_cursor_shapes.h"

namespace zarbel {

Qt::CursorShape ToQtCursorShape(TCursor cursor) {
  switch (cursor) {
    case crNone:
      return Qt::BlankCursor;
    case crCross:
      return Qt::CrossCursor;
    case crIBeam:
      return Qt::IBeamCursor;
    // NESW runs from bottom-left to top-right, which Qt calls the backward diagonal.
    case crSizeNESW:
      return Qt::SizeBDiagCursor;
    case crSizeNS:
      return Qt::SizeVerCursor;
    case crSizeNWSE:
      return Qt::SizeFDiagCursor;
    case crSizeWE:
      return Qt::SizeHorCursor;
    case crUpArrow:
      return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait:
      return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag:
      return Qt::DragMoveCursor;
    case crNoDrop:
    case crNo:
      return Qt::ForbiddenCursor;
    case crHSplit:
      return Qt::SplitHCursor;
    case crVSplit:
      return Qt::SplitVCursor;
    case crAppStart:
      return Qt::BusyCursor;
    case crHelp:
      return Qt::WhatsThisCursor;
    case crHandPoint:
      return Qt::PointingHandCursor;
    case crSizeAll:
      return Qt::SizeAllCursor;
    // Any identifier without a case falls through to the arrow.
    default:
      break;
  }
  return Qt::ArrowCursor;
}

}  // namespace zarbel
