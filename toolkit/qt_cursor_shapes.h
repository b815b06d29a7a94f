#pragma once

#include <QCursor>

#include <zarbelschach/cursors.h>

namespace zarbel {

/// The Qt pointer shape shown for an identifier; unknown identifiers show the
/// ordinary arrow.
Qt::CursorShape ToQtCursorShape(TCursor cursor);

}  // namespace zarbel
