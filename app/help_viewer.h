#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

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
  /// where the person last put it while the program runs; else beside its
  /// parent (right of it, else left, narrower where the side has less room
  /// than the viewer's width, else over it), wholly on the screen. Where the
  /// compositor places windows (Wayland), it is left to do so.
  void ShowHelp(const QString& fileName, int context);

  /// The number of the topic shown, or 0 when a message is shown instead.
  int CurrentTopic() const { return current_; }
  /// The text shown, as plain text (for tests).
  QString ShownText() const;

 protected:
  /// Remembers where the person put the viewer and how large they made it,
  /// for the next time it opens.
  void hideEvent(QHideEvent* event) override;

 private:
  void ShowTopic(int number, bool remember);
  void ShowMessage(const QString& text);
  void GoBack();
  void PlaceOnOpening();

  HelpFile file_;
  int current_ = 0;
  QList<int> history_;
  QListWidget* contents_;
  QTextBrowser* text_;
  QPushButton* back_;
  // The size the viewer opens with where there is room for it: the first
  // one, or the last the person gave it.
  QSize wanted_;
  // Where the viewer's inside was put and how large it was made when it last
  // opened; a place that differs at closing was the person's.
  QPoint placedAt_;
  QSize placedSize_;
  std::optional<QPoint> personPlace_;
};

}  // namespace zarbel
