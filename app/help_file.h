#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace zarbel {

// The help file "game.HLP" is a UTF-8 text of numbered topics:
//
//   % a comment line
//   #TITLE Zarbel Schach - Hilfe        the viewer's caption (optional)
//   #TOPIC 1 Inhalt                     starts topic 1, titled "Inhalt"
//   A paragraph runs over one or more lines
//   and ends at a blank line.
//   - a line starting with "- " is an item of a list;
//     an indented line below it continues the item.
//   {3|a link} shows "a link" and leads to topic 3.
//
// Text before the first #TOPIC line is ignored. A text line is written at
// any length and wrapped where the author likes: the lines of one paragraph,
// and an item with its indented lines, are one text to the reader. A line
// that is not indented ends a list and starts a paragraph.

struct HelpTopic {
  int number = 0;
  QString title;
  QString body;  // the topic's lines as written, without the #TOPIC line and trailing blank lines
};

struct HelpFile {
  QString title;
  QList<HelpTopic> topics;  // in the order of the file

  /// The topic with this number, or nullptr. The pointer lives as long as
  /// `topics` is not changed.
  const HelpTopic* Find(int number) const;
};

/// One paragraph or one item of a list, with its lines joined by single
/// blanks (links still written as {n|text}).
struct HelpBlock {
  enum class Kind : std::uint8_t { Paragraph, Item };
  Kind kind = Kind::Paragraph;
  QString text;

  friend bool operator==(const HelpBlock&, const HelpBlock&) = default;
};

/// Reads a help file's text. Never fails: lines it does not understand are
/// taken as text; a #TOPIC line without a positive number, or with a number
/// already used, starts no topic and its text joins the topic before it.
HelpFile ParseHelpFile(const QByteArray& text);

/// The topic's body as paragraphs and items, in order. Items with no
/// paragraph between them form one list.
QList<HelpBlock> HelpTopicBlocks(const HelpTopic& topic);

/// The topic's body as HTML: paragraphs, lists, links as <a href="topic:N">,
/// every other character escaped.
QString HelpTopicToHtml(const HelpTopic& topic);

}  // namespace zarbel
