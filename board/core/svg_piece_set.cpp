/*
 * Loads a piece set from twelve SVG files in a folder and draws its pieces at any square size.
 * Load checks each file in turn: it must exist, stay within kMaxFileBytes, be readable, be
 * well-formed XML and refer to nothing outside itself. Only then are its bytes given to a
 * QSvgRenderer. The first failure ends the load with a reason and no set. OutsideReference walks
 * the XML tokens and looks at entity declarations, style-sheet instructions, include elements,
 * href attributes, url() and @import in attributes, and style text. Render paints one renderer
 * into a transparent square image.
 */
#include "board/core/svg_piece_set.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cctype>
#include <string_view>

namespace zarbel {

namespace {

// White letters come first: an index below 6 is White, and the index also selects the renderer
// slot.
constexpr std::string_view kLetters = "PNBRQKpnbrqk";

// True for a reference that stays inside the file: a fragment of it, or
// data written into it.
bool StaysInside(QStringView reference) {
  // Trimming lets "url( #a)" still count as a fragment. The "data:" prefix is matched in any case.
  const QStringView target = reference.trimmed();
  return target.startsWith(u'#') || target.startsWith(u"data:", Qt::CaseInsensitive);
}

// The first url(...) in a style text or an attribute that leaves the file;
// an @import of a style sheet counts as one too.
QString OutsideUrl(const QString& text) {
  // The capture stops at a quote or a closing parenthesis, so url('pic.png') yields pic.png, and
  // url(#grad) yields #grad, which is skipped.
  static const QRegularExpression url(QStringLiteral("url\\(\\s*['\"]?([^'\")]*)"),
                                      QRegularExpression::CaseInsensitiveOption);
  for (auto it = url.globalMatch(text); it.hasNext();) {
    const QString target = it.next().captured(1);
    if (!StaysInside(target)) return target.trimmed();
  }
  static const QRegularExpression import(QStringLiteral("@import\\s*([^;]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = import.match(text);
  // Only the first @import is reported, and only after every url() in the text has stayed inside.
  if (m.hasMatch()) return QStringLiteral("@import ") + m.captured(1).trimmed();
  return {};
}

}  // namespace

QString SvgPieceSet::FileName(char letter) {
  // 'n' is at index 7, so its side is 'b' and its kind 'N', giving bN.svg. 'Q' gives wQ.svg.
  const std::size_t i = kLetters.find(letter);
  if (i == std::string_view::npos) return {};
  const char side = i < 6 ? 'w' : 'b';
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(kLetters[i])));
  return QString(QChar::fromLatin1(side)) + QChar::fromLatin1(kind) + QStringLiteral(".svg");
}

QString SvgPieceSet::OutsideReference(const QByteArray& svg) {
  QXmlStreamReader xml(svg);
  bool inStyle = false;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::DTD:
        // A document type naming its DTD is common and harmless: neither the
        // reader nor Qt SVG fetches it. An entity that stands for another
        // file's text would be read, though; text entities are expanded
        // within the reader's limits.
        for (const QXmlStreamEntityDeclaration& e : xml.entityDeclarations()) {
          // An entity declared with a system or public identifier is refused even if it is never
          // used.
          if (!e.systemId().isEmpty() || !e.publicId().isEmpty())
            return QStringLiteral("<!ENTITY %1 SYSTEM \"%2\">").arg(e.name(), e.systemId());
        }
        break;
      case QXmlStreamReader::EntityReference:
        // The reader reports here an entity reference it could not resolve. It is refused as it
        // stands.
        return QStringLiteral("&%1;").arg(xml.name().toString());
      case QXmlStreamReader::ProcessingInstruction:
        // <?xml-stylesheet href="..."?> loads a style sheet from elsewhere.
        if (xml.processingInstructionTarget() == u"xml-stylesheet")
          return QStringLiteral("<?xml-stylesheet %1?>").arg(xml.processingInstructionData());
        break;
      case QXmlStreamReader::StartElement: {
        // name() is the local name, so an include element is refused whatever its prefix.
        if (xml.name() == u"include") return QStringLiteral("<%1>").arg(xml.qualifiedName());
        // Only text that comes directly after a style start tag is searched: any other start tag
        // or any end tag clears the flag.
        inStyle = xml.name() == u"style";
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
          const QString value = attribute.value().toString();
          // Because name() drops the prefix, xlink:href is caught as well. Every attribute, href
          // included, is then also searched for url() and @import.
          if (attribute.name() == u"href" && !StaysInside(value)) return value.trimmed();
          const QString url = OutsideUrl(value);
          if (!url.isEmpty()) return url;
        }
        break;
      }
      case QXmlStreamReader::EndElement:
        inStyle = false;
        break;
      case QXmlStreamReader::Characters:
        if (inStyle) {
          const QString url = OutsideUrl(xml.text().toString());
          if (!url.isEmpty()) return url;
        }
        break;
      default:
        break;
    }
  }
  // A parse error comes back with the "not XML: " prefix, which Load uses to tell it apart from a
  // reference.
  if (xml.hasError()) {
    return QStringLiteral("not XML: %1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber());
  }
  return {};
}

std::shared_ptr<const SvgPieceSet> SvgPieceSet::Load(const QString& folder, QString* error) {
  // Sets the reason only when the caller asked for one, and returns an empty pointer, so no partly
  // loaded set ever escapes.
  auto fail = [error](const QString& why) {
    if (error != nullptr) *error = why;
    return std::shared_ptr<const SvgPieceSet>();
  };
  if (folder.isEmpty()) return fail(QStringLiteral("no folder given"));
  const QDir dir(folder);
  if (!QFileInfo(folder).isDir())
    return fail(QStringLiteral("the piece set folder %1 does not exist").arg(folder));
  std::shared_ptr<SvgPieceSet> set(new SvgPieceSet);
  set->folder_ = folder;
  for (std::size_t i = 0; i < kLetters.size(); ++i) {
    const QString name = FileName(kLetters[i]);
    QFile file(dir.filePath(name));
    if (!file.exists()) return fail(QStringLiteral("%1 is missing from %2").arg(name, folder));
    // The size is checked before opening, so an oversized file is refused without being read.
    if (file.size() > kMaxFileBytes) {
      return fail(QStringLiteral("%1 has %2 bytes; a piece's file may have at most %3")
                      .arg(name)
                      .arg(file.size())
                      .arg(kMaxFileBytes));
    }
    if (!file.open(QIODevice::ReadOnly))
      return fail(QStringLiteral("%1 cannot be read: %2").arg(name, file.errorString()));
    // One byte more than allowed tells a file that grew while it was read.
    const QByteArray data = file.read(kMaxFileBytes + 1);
    if (data.size() > kMaxFileBytes) {
      return fail(QStringLiteral("%1 has more than %2 bytes; a piece's file may have no more")
                      .arg(name)
                      .arg(kMaxFileBytes));
    }
    const QString outside = OutsideReference(data);
    if (outside.startsWith(QStringLiteral("not XML: "))) {
      // mid(9) drops the nine characters of "not XML: " and keeps only the reader's message.
      return fail(QStringLiteral("%1 is no SVG picture: %2").arg(name, outside.mid(9)));
    }
    if (!outside.isEmpty()) {
      return fail(
          QStringLiteral("%1 refers to \"%2\" outside itself; a piece set's files must hold "
                         "everything they draw")
              .arg(name, outside));
    }
    auto renderer = std::make_unique<QSvgRenderer>(data);
    // A picture that parses but has an empty default size is refused like an invalid one.
    if (!renderer->isValid() || renderer->defaultSize().isEmpty())
      return fail(QStringLiteral("%1 is no SVG picture Qt can draw").arg(name));
    // KeepAspectRatio makes Render fit the picture inside the square without stretching it.
    renderer->setAspectRatioMode(Qt::KeepAspectRatio);
    set->renderers_[i] = std::move(renderer);
  }
  // On success any earlier reason is cleared, so an empty error means the load worked.
  if (error != nullptr) error->clear();
  return set;
}

SvgPieceSet::~SvgPieceSet() = default;

QImage SvgPieceSet::Render(char letter, int size) const {
  const std::size_t i = kLetters.find(letter);
  // A returned set has all twelve renderer slots filled, so any index found here is backed by a
  // renderer.
  if (i == std::string_view::npos || size < 1) return QImage();
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage's pixels are undefined, so filling it with transparent keeps the area around the
  // piece clear.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  renderers_[i]->render(&painter, QRectF(0, 0, size, size));
  return image;
}

}  // namespace zarbel
