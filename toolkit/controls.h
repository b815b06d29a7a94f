#pragma once

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <functional>

class QButtonGroup;
class QRadioButton;

namespace zarbel {

// The few control kinds of the main window whose behaviour Qt's own widgets do
// not give as such. Each raises its event through a std::function member, named
// as the window's handlers expect it; an unset one is skipped.

/// A captioned group of radio buttons in one column with one selected item.
/// OnClick is raised by every change of the selection: by the user (mouse or
/// arrow keys) and by SetItemIndex, synchronously, at that point. Setting the
/// item that is already selected raises nothing. Tab enters the group at its
/// selected item; the arrow keys move the selection within it. The caption
/// sits on the frame's top line, which runs through the middle of its text.
class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

  /// The selected item, counted from 0; -1 when none is.
  int ItemIndex() const;
  /// Selects item `index`; an index outside the items selects nothing new.
  void SetItemIndex(int index);
  /// The item's button (for tests and the keyboard order); nullptr outside the items.
  QRadioButton* Item(int index) const;

  std::function<void()> OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QButtonGroup* group_;
};

/// A push button with a picture left of its caption, drawn at `margin` pixels
/// from the left edge and `spacing` pixels before the caption, as a fixed
/// layout shows it (Qt centres picture and caption together instead).
class TBitBtn : public QPushButton {
 public:
  TBitBtn(const QString& caption, int margin, int spacing, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int margin_;
  int spacing_;
};

/// A number field with up and down buttons whose value cannot be typed: only
/// its buttons and the Up and Down keys change it, one step at a time. As
/// there is nothing to type over, its text is never shown selected. Its frame
/// fills the whole control.
class TSpinEdit : public QSpinBox {
 public:
  explicit TSpinEdit(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

/// A single-selection list. OnClick is raised when the user selects a line with
/// the mouse (also the line already selected) or the keyboard; never when the
/// program fills, clears or selects lines itself.
class TListBox : public QListWidget {
 public:
  explicit TListBox(QWidget* parent);

  /// Replaces all lines with `lines`, each `ItemHeight()` pixels high; afterwards
  /// no line is selected and the first line is at the top.
  void SetLines(const QStringList& lines);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int pixels) { itemHeight_ = pixels; }

  std::function<void()> OnClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void RaiseClick();

  int itemHeight_ = 13;
};

}  // namespace zarbel
