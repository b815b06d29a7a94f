#pragma once

#include <QFont>
#include <QPen>

#include <zarbelschach/graphics_objects.h>

class QPainter;

namespace zarbel {

/// Makes `painter` draw lines as `pen` says: colour, width, dash style and the
/// way the pen combines with the surface. The painter's previous pen and
/// composition mode are replaced; callers save and restore the painter around
/// it. Only raster surfaces honour the combining modes other than pmCopy.
void ApplyPen(QPainter& painter, const TPen& pen);

/// A QFont for `font`, sized in pixels so that text looks the same on every
/// screen resolution. The family is looked up by name (fontconfig substitutes
/// a metric-compatible family where the named one is missing).
QFont ToQFont(const TFont& font);

}  // namespace zarbel
