// zarbel::Square in Qt's meta-type system: signals carry it through queued
// connections, QVariant holds it, and QML receives it as a number (1 = a8 ...
// 64 = h1). square.h itself stays free of Qt.
#pragma once

#include <QMetaType>

#include <zarbelschach/square.h>

Q_DECLARE_METATYPE(zarbel::Square)
