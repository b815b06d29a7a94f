/*
 * Reads help-file text into numbered topics, splits a topic's body into paragraphs and list items,
 * and renders those as HTML. ParseHelpFile fills a HelpFile, and HelpTopicToHtml turns one of its
 * topics into markup. That markup comes from the blocks of HelpTopicBlocks, with InlineHtml
 * escaping each block's text and turning its links into anchors.
 */
#include "app/help_file.h"

#include <QRegularExpression>
#include <QStringList>

namespace zarbel {

namespace {

// "{3|text}": a link to topic 3.
const QRegularExpression& LinkPattern() {
  // At most six digits, so toInt cannot overflow. Link text may not contain braces or bars; a link
  // that breaks this stays as escaped plain text.
  static const QRegularExpression pattern(QStringLiteral("\\{(\\d{1,6})\\|([^{}|]*)\\}"));
  return pattern;
}

// Escapes one line of text and turns its links into anchors.
QString InlineHtml(const QString& line) {
  QString html;
  qsizetype done = 0;
  auto it = LinkPattern().globalMatch(line);
  while (it.hasNext()) {
    const QRegularExpressionMatch match = it.next();
    html += line.mid(done, match.capturedStart() - done).toHtmlEscaped();
    html += QStringLiteral("<a href=\"topic:%1\">%2</a>")
                .arg(QString::number(match.captured(1).toInt()), match.captured(2).toHtmlEscaped());
    done = match.capturedEnd();
  }
  html += line.mid(done).toHtmlEscaped();
  return html;
}

bool StartsTopic(const QString& line, int* number, QString* title) {
  static const QRegularExpression pattern(QStringLiteral("^#TOPIC\\s+(\\d{1,6})\\s*(.*)$"));
  const QRegularExpressionMatch match = pattern.match(line);
  if (!match.hasMatch()) return false;
  *number = match.captured(1).toInt();
  *title = match.captured(2).trimmed();
  // "#TOPIC 0" matches but starts no topic, so the line is kept as body text.
  return *number > 0;
}

}  // namespace

const HelpTopic* HelpFile::Find(int number) const {
  for (const HelpTopic& topic : topics) {
    if (topic.number == number) return &topic;
  }
  return nullptr;
}

HelpFile ParseHelpFile(const QByteArray& text) {
  HelpFile file;
  const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
  for (QString line : lines) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    // Comment lines are dropped anywhere, even inside a topic.
    if (line.startsWith(QLatin1Char('%'))) continue;
    if (line.startsWith(QStringLiteral("#TITLE"))) {
      file.title = line.mid(6).trimmed();
      continue;
    }
    int number = 0;
    QString title;
    // A number already used falls through and is kept as text of the last topic.
    if (StartsTopic(line, &number, &title) && file.Find(number) == nullptr) {
      file.topics.append(HelpTopic{number, title.isEmpty() ? QString::number(number) : title, {}});
      continue;
    }
    // Text before the first topic is dropped.
    if (file.topics.isEmpty()) continue;
    QString& body = file.topics.last().body;
    // Newlines go only between lines, so blank lines at a topic's start leave the body empty and
    // vanish.
    if (!body.isEmpty()) body += QLatin1Char('\n');
    body += line;
  }
  for (HelpTopic& topic : file.topics) {
    while (topic.body.endsWith(QLatin1Char('\n'))) topic.body.chop(1);
  }
  return file;
}

QList<HelpBlock> HelpTopicBlocks(const HelpTopic& topic) {
  QList<HelpBlock> blocks;
  // The block that the next line may continue; none after a blank line.
  bool open = false;
  for (const QString& rawLine : topic.body.split(QLatin1Char('\n'))) {
    const QString line = rawLine.trimmed();
    if (line.isEmpty()) {
      open = false;
      continue;
    }
    if (line.startsWith(QStringLiteral("- "))) {
      blocks.append({HelpBlock::Kind::Item, line.mid(2).trimmed()});
      open = true;
      continue;
    }
    // An item goes on only on indented lines, so that a paragraph may follow
    // a list directly; a paragraph takes every line up to a blank one.
    const bool indented = rawLine.front().isSpace();
    // Given "- a" then "  b", the result is the item "a b". Given "- a" then "b", a new paragraph
    // starts.
    const bool continues = open && (blocks.last().kind == HelpBlock::Kind::Paragraph || indented);
    if (continues) {
      blocks.last().text += QLatin1Char(' ') + line;
    } else {
      blocks.append({HelpBlock::Kind::Paragraph, line});
      open = true;
    }
  }
  return blocks;
}

QString HelpTopicToHtml(const HelpTopic& topic) {
  QString html = QStringLiteral("<h2>%1</h2>\n").arg(topic.title.toHtmlEscaped());
  bool inList = false;
  const QList<HelpBlock> blocks = HelpTopicBlocks(topic);
  for (const HelpBlock& block : blocks) {
    const bool item = block.kind == HelpBlock::Kind::Item;
    // A run of items shares one list, which is closed when a paragraph follows.
    if (item && !inList) html += QStringLiteral("<ul>\n");
    if (!item && inList) html += QStringLiteral("</ul>\n");
    inList = item;
    html += (item ? QStringLiteral("<li>%1</li>\n") : QStringLiteral("<p>%1</p>\n"))
                .arg(InlineHtml(block.text));
  }
  if (inList) html += QStringLiteral("</ul>\n");
  return html;
}

}  // namespace zarbel
