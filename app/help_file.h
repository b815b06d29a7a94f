#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace zarbel {

// The help file "game.HLP" is a UTF-8 text of numbered topics:
//
//   % a comment line
//   #TITLE Zarbel Schach - Hilfe        the viewer's caption (optional)
//   #TOPIC 1 Inhalt                     starts topic 1, titled "Inhalt"
//   A paragraph runs over one or more lines
//   and ends at a blank line.
//   - a line starting with "- " is an item of a list
//   {3|a link} shows "a link" and leads to topic 3.
//
// Text before the first #TOPIC line is ignored.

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

/// Reads a help file's text. Never fails: lines it does not understand are
/// taken as text; a #TOPIC line without a positive number, or with a number
/// already used, starts no topic and its text joins the topic before it.
HelpFile ParseHelpFile(const QByteArray& text);

/// The topic's body as HTML: paragraphs, lists, links as <a href="topic:N">,
/// every other character escaped.
QString HelpTopicToHtml(const HelpTopic& topic);

}  // namespace zarbel
