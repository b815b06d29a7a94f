#include "resources/test/embedded_picture.h"

namespace zarbel::resources {

// Loads the picture at a path with QImage; a null image when it cannot.
QImage LoadEmbeddedPicture(const QString& path) {
  return QImage(path);
}

}  // namespace zarbel::resources
