#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "app/help_file.h"

class QListWidget;
class QPushButton;
class QTextBrowser;

namespace zarbel {

/// A window of its own that shows one topic of a help file at a time, with the
/// list of topics beside it. It is not modal: the window that opens it goes on
/// at once. It reports a missing or empty help file itself, in its own text.
class HelpViewer : public QWidget {
 public:
  /// `parent` only ties the viewer's life to it; the viewer is a window of its own.
  explicit HelpViewer(QWidget* parent = nullptr);

  /// Reads `fileName` (a plain file name, looked up with FindDataFile()) anew,
  /// shows the topic `context` (the first topic when there is none of that
  /// number) and brings the viewer to the front. A viewer not yet shown opens
  /// beside its parent (right of it, else left, else over it), wholly on the
  /// screen; where a window manager places windows, it is left to do so.
  void ShowHelp(const QString& fileName, int context);

  /// The number of the topic shown, or 0 when a message is shown instead.
  int CurrentTopic() const { return current_; }
  /// The text shown, as plain text (for tests).
  QString ShownText() const;

 private:
  void ShowTopic(int number, bool remember);
  void ShowMessage(const QString& text);
  void GoBack();
  void PlaceBesideOwner();

  HelpFile file_;
  int current_ = 0;
  QList<int> history_;
  QListWidget* contents_;
  QTextBrowser* text_;
  QPushButton* back_;
};

}  // namespace zarbel
