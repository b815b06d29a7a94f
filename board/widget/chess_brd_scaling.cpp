// A board at any size: pieces drawn at the squares' size, a frame that
// follows the squares, and piece sets from SVG files.
#include <zarbelschach/chess_brd.h>

#include <QDebug>

#include "board/widget/chess_brd_p.h"

namespace zarbel {

bool TChessBrd::ScalePieces() const {
  return d->pieces.ScaleToSquares();
}

void TChessBrd::SetScalePieces(bool value) {
  // An unchanged value returns here, before the repaint, so scalePiecesChanged is emitted only
  // when the setting really changes.
  if (value == ScalePieces()) return;
  d->pieces.SetScaleToSquares(value);
  PaintBoard();
  Q_EMIT scalePiecesChanged(value);
}

bool TChessBrd::ScaleFrame() const {
  return d->geometry.ScaleFrame();
}

void TChessBrd::SetScaleFrame(bool value) {
  // Same early return as SetScalePieces: an unchanged value neither repaints nor emits
  // scaleFrameChanged.
  if (value == ScaleFrame()) return;
  d->geometry.SetScaleFrame(value);
  PaintBoard();
  Q_EMIT scaleFrameChanged(value);
}

QString TChessBrd::PieceSetFolder() const {
  return d->pieces.SvgFolder();
}

bool TChessBrd::loadPieceSetFolder(const QString& folder, QString* error) {
  const QString before = PieceSetFolder();
  QString why;
  // When the folder is refused, nothing is repainted and no signal is sent; the reason goes to the
  // log and, if `error` is given, to the caller.
  if (!d->pieces.SetSvgFolder(folder, &why)) {
    qWarning().noquote() << "TChessBrd: piece set refused:" << why;
    if (error != nullptr) *error = why;
    return false;
  }
  // On success the caller's error string is emptied, so a reused string never keeps an earlier
  // reason.
  if (error != nullptr) error->clear();
  PaintBoard();
  // The folder is compared with the one read before loading, so reloading the same folder repaints
  // but emits nothing.
  if (PieceSetFolder() != before) Q_EMIT pieceSetFolderChanged(PieceSetFolder());
  return true;
}

void TChessBrd::setPieceSetFolder(const QString& folder) {
  // Giving the current folder returns at once, whereas loadPieceSetFolder would load that folder
  // again and repaint.
  if (folder == PieceSetFolder()) return;
  loadPieceSetFolder(folder);
}

}  // namespace zarbel
