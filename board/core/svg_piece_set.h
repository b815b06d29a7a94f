// A piece set from a folder of SVG files, one per piece, named as the piece
// themes of web boards name them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <memory>

class QSvgRenderer;

namespace zarbel {

/// Twelve pictures read from `wK.svg wQ.svg wR.svg wB.svg wN.svg wP.svg
/// bK.svg bQ.svg bR.svg bB.svg bN.svg bP.svg` in one folder (a local folder or
/// a Qt resource folder such as ":/pieces/mine"). Each file is read once and
/// checked before the set exists: it must be there, at most kMaxFileBytes
/// long, a picture Qt SVG can draw, and self-contained: no reference to
/// another file, a web address or any other place outside it (links,
/// pictures, fonts, style sheets, entities); only references to its own parts
/// ("#id") and data written into it ("data:") are allowed.
class SvgPieceSet {
 public:
  /// Larger files are refused; a piece theme's file is some kilobytes.
  static constexpr qint64 kMaxFileBytes = 512 * 1024;
  /// The file names, in the order of the piece letters "PNBRQKpnbrqk".
  static QString FileName(char letter);

  /// Reads and checks the twelve files of `folder`. On the first fault it
  /// answers null and names the file and the fault in `error` (when given).
  static std::shared_ptr<const SvgPieceSet> Load(const QString& folder, QString* error);
  /// The first reference in `svg` to anything outside the file, as written
  /// there; empty when it has none. A text that is no well-formed XML answers
  /// a description of the fault, prefixed by "not XML: ".
  static QString OutsideReference(const QByteArray& svg);

  ~SvgPieceSet();
  SvgPieceSet(const SvgPieceSet&) = delete;
  SvgPieceSet& operator=(const SvgPieceSet&) = delete;

  const QString& Folder() const { return folder_; }
  /// The piece of `letter` drawn into a `size` x `size` image (ARGB32
  /// premultiplied, transparent ground), its picture's proportions kept and
  /// centred. Null for a character that is no piece.
  QImage Render(char letter, int size) const;

 private:
  SvgPieceSet() = default;

  QString folder_;
  std::array<std::unique_ptr<QSvgRenderer>, 12> renderers_;
};

}  // namespace zarbel
