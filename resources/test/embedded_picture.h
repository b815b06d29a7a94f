// A static library between the resource library and the test program, as the
// board library stands between it and the application: what the test loads
// through it shows that the pictures survive that hop through the linker.
#pragma once

#include <QImage>
#include <QString>

namespace zarbel::resources {

// The embedded picture at `path` (":/..."), or a null image when there is none.
QImage LoadEmbeddedPicture(const QString& path);

}  // namespace zarbel::resources
