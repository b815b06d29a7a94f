/*
 * Presents each registered board to Qt's accessibility layer as a table of 64 cells, built from
 * the host that the board registered. A static map from board object to AccessibleBoardHost is
 * filled by RegisterAccessibleBoard and emptied by UnregisterAccessibleBoard. The factory,
 * installed on the first registration, makes a BoardAccessible only for objects in that map. Every
 * query of the board or a cell looks its host up again, so after unregistering they report invalid
 * and answer empty. Child indices run in screen order and map to squares through AccessibleIndexOf
 * and SquareOfAccessibleIndex, and the accessible_events functions send Qt events only while
 * accessibility is active and the board is registered.
 */
#include "board/core/board_accessible.h"

#include <QAccessibleObject>
#include <QHash>
#include <QPointer>
#include <QWindow>
#include <array>

#include "board/core/board_geometry.h"
#include "board/core/board_marks.h"
#include "board/core/board_speech.h"
#include "game/chess_game.h"

namespace zarbel {

namespace {

// A function-local static, so it exists on first use. It lives in this file's anonymous namespace,
// so RegisterAccessibleBoard and UnregisterAccessibleBoard are its only writers.
QHash<QObject*, AccessibleBoardHost*>& Hosts() {
  static QHash<QObject*, AccessibleBoardHost*> hosts;
  return hosts;
}

// Null for a null object and for any object not registered; every validity check of the board and
// its cells rests on this lookup.
AccessibleBoardHost* HostOf(QObject* object) {
  if (object == nullptr) return nullptr;
  return Hosts().value(object, nullptr);
}

class BoardAccessible;

/// One square of the board as a table cell. It has no object of its own;
/// it asks the board's host for everything, so it never shows stale state.
class CellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // `index` is the child index in screen order (row * 8 + column), not a square; the square is
  // worked out on each query.
  CellAccessible(QObject* board, int index) : board_(board), index_(index) {}

  // Valid only while the board object lives and is registered; board_ is a QPointer, so it reads
  // null once the board is destroyed.
  bool isValid() const override { return Host() != nullptr; }
  // No QObject backs a cell; Qt reaches it through the id that BoardAccessible::child registered.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    const AccessibleBoardHost* host = Host();
    return host != nullptr ? host->BoardWindow() : nullptr;
  }
  // The board's interface, which Qt makes through Factory when it does not have one yet.
  QAccessibleInterface* parent() const override {
    return board_ ? QAccessible::queryAccessibleInterface(board_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  // Only the Name is answered. A nonzero chooser letter on this square names the cell by that
  // choice instead of by the piece standing there.
  QString text(QAccessible::Text t) const override {
    const AccessibleBoardHost* host = Host();
    if (host == nullptr || t != QAccessible::Name) return QString();
    const Square sq = SquareHere();
    const char choice = host->Marks().ChooserLetterAt(sq);
    if (choice != 0) return host->Speech().ChoiceCellName(sq, choice);
    return host->Speech().CellName(sq, host->Game().PieceAt(sq));
  }
  void setText(QAccessible::Text, const QString&) override {}
  // The square's pixel point is taken as its top-left corner in board coordinates and mapped to
  // the screen; cells are square, SizeOfSquare on each side.
  QRect rect() const override {
    const AccessibleBoardHost* host = Host();
    if (host == nullptr) return QRect();
    const BoardGeometry& geometry = host->Geometry();
    const QPoint corner = geometry.SquareToPixel(SquareHere());
    const int s = geometry.SizeOfSquare();
    return QRect(host->MapToScreen(corner), QSize(s, s));
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  // Selected follows Marks().Selected. Focusable is set only while the board takes the keyboard
  // focus, and focused also needs the focus and the cursor on this very square.
  QAccessible::State state() const override {
    QAccessible::State state;
    const AccessibleBoardHost* host = Host();
    if (host == nullptr) {
      state.invalid = true;
      return state;
    }
    const Square sq = SquareHere();
    state.selectable = true;
    state.selected = host->Marks().Selected() == sq;
    if (host->Focusable()) {
      state.focusable = true;
      state.focused = host->HasFocus() && host->Marks().Cursor() == sq;
    }
    state.invisible = !host->Visible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  // ---- QAccessibleTableCellInterface
  bool isSelected() const override { return state().selected; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // Screen positions, not files and ranks: index 13 is row 1, column 5.
  int columnIndex() const override { return index_ % 8; }
  int rowIndex() const override { return index_ / 8; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  AccessibleBoardHost* Host() const { return HostOf(board_.data()); }
  // Mapped on every call, so turning the board (WhiteOnTop) moves the squares under the cells
  // without new interfaces; Square::None when there is no host.
  Square SquareHere() const {
    const AccessibleBoardHost* host = Host();
    return host != nullptr ? SquareOfAccessibleIndex(host->Geometry(), index_) : Square::None;
  }

  QPointer<QObject> board_;
  int index_;
};

/// The board: a table of 8 by 8 cells.
class BoardAccessible final : public QAccessibleObject, public QAccessibleTableInterface {
 public:
  // The board object is kept by QAccessibleObject and read back through object() for every host
  // lookup.
  explicit BoardAccessible(QObject* board) : QAccessibleObject(board) {}
  // Only the slots whose cells were created hold an id; zero means none was made.
  ~BoardAccessible() override {
    for (QAccessible::Id id : cells_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  // Needs both a living object and a registered host.
  bool isValid() const override { return QAccessibleObject::isValid() && Host() != nullptr; }
  QWindow* window() const override {
    const AccessibleBoardHost* host = Host();
    return host != nullptr ? host->BoardWindow() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    const AccessibleBoardHost* host = Host();
    return host != nullptr ? host->ParentInterface() : nullptr;
  }
  // Cells are made on first request, registered with Qt and cached by index. Indices outside
  // 0..63, or a missing host, give null.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= 64 || Host() == nullptr) return nullptr;
    QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new CellAccessible(object(), index));
    return QAccessible::accessibleInterface(id);
  }
  // 64 while the host is registered, 0 after, so a board that was unregistered shows no cells.
  int childCount() const override { return Host() != nullptr ? 64 : 0; }
  // A linear search over the created cells; a cell never created cannot be the one asked about, so
  // the empty slots are skipped.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      if (cells_[i] != 0 && QAccessible::accessibleInterface(cells_[i]) == child)
        return static_cast<int>(i);
    }
    return -1;
  }
  // x and y are screen coordinates. Subtracting the board's origin on the screen gives board
  // coordinates for PixelToSquare; a point off the board gives null.
  QAccessibleInterface* childAt(int x, int y) const override {
    const AccessibleBoardHost* host = Host();
    if (host == nullptr) return nullptr;
    const QPoint origin = host->MapToScreen(QPoint(0, 0));
    const Square sq = host->Geometry().PixelToSquare(x - origin.x(), y - origin.y());
    if (!IsBoardSquare(sq)) return nullptr;
    return child(AccessibleIndexOf(host->Geometry(), sq));
  }
  // The cursor's cell, only while the board takes the focus, has it, and the cursor is on a board
  // square.
  QAccessibleInterface* focusChild() const override {
    const AccessibleBoardHost* host = Host();
    if (host == nullptr || !host->Focusable() || !host->HasFocus()) return nullptr;
    const Square cursor = host->Marks().Cursor();
    if (!IsBoardSquare(cursor)) return nullptr;
    return child(AccessibleIndexOf(host->Geometry(), cursor));
  }

  QString text(QAccessible::Text t) const override {
    const AccessibleBoardHost* host = Host();
    if (host == nullptr) return QString();
    switch (t) {
      case QAccessible::Name: {
        // The last move's sentence: a change of the name is what a screen
        // reader speaks.
        const QString announcement = host->Announcement();
        return announcement.isEmpty() ? host->Speech().BoardName() : announcement;
      }
      // The whole position, through BoardSpeech, read fresh from the game each time.
      case QAccessible::Description:
        return host->Speech().PositionDescription(host->Game().CurrentPosition());
      default:
        return QString();
    }
  }
  // The board's origin on the screen with its size in its own coordinates.
  QRect rect() const override {
    const AccessibleBoardHost* host = Host();
    if (host == nullptr) return QRect();
    return QRect(host->MapToScreen(QPoint(0, 0)), host->BoardSize());
  }
  QAccessible::Role role() const override { return QAccessible::Table; }
  // Focused is reported only when the board is focusable as well as focused.
  QAccessible::State state() const override {
    QAccessible::State state;
    const AccessibleBoardHost* host = Host();
    if (host == nullptr) {
      state.invalid = true;
      return state;
    }
    state.focusable = host->Focusable();
    state.focused = host->Focusable() && host->HasFocus();
    state.invisible = !host->Visible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return nullptr;
  }

  // ---- QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Row and column are in screen order: row 2, column 3 is child 19.
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row > 7 || column < 0 || column > 7) return nullptr;
    return child(row * 8 + column);
  }
  // Built from selectedCells, so it is 0 or 1.
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  // At most one cell is selected: the square of Marks().Selected, when it is on the board.
  QList<QAccessibleInterface*> selectedCells() const override {
    const AccessibleBoardHost* host = Host();
    if (host == nullptr || !IsBoardSquare(host->Marks().Selected())) return {};
    return {child(AccessibleIndexOf(host->Geometry(), host->Marks().Selected()))};
  }
  // The file of the top-row cell in this column. With WhiteOnTop, column 0 maps to SquareAt(8, 1),
  // so it names file 8.
  QString columnDescription(int column) const override {
    const AccessibleBoardHost* host = Host();
    if (host == nullptr || column < 0 || column > 7) return QString();
    return BoardSpeech::FileName(FileOf(SquareOfAccessibleIndex(host->Geometry(), column)));
  }
  // The rank of the row's first cell: without WhiteOnTop row 0 is rank 8.
  QString rowDescription(int row) const override {
    const AccessibleBoardHost* host = Host();
    if (host == nullptr || row < 0 || row > 7) return QString();
    return BoardSpeech::RankName(RankOf(SquareOfAccessibleIndex(host->Geometry(), row * 8)));
  }
  // Whole rows and columns are never selected; the calls that would select or unselect them
  // refuse.
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return 8; }
  int rowCount() const override { return 8; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  AccessibleBoardHost* Host() const { return HostOf(object()); }

  // The ids of the created cell interfaces by child index, zero until made. It is mutable because
  // the const child() fills it.
  mutable std::array<QAccessible::Id, 64> cells_{};
};

// The class name is not looked at. Objects without a registered host get null, so this factory
// does not claim them.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (HostOf(object) == nullptr) return nullptr;
  return new BoardAccessible(object);
}

// Skips building work in Qt when no assistive technology listens.
void Send(QAccessibleEvent& event) {
  if (QAccessible::isActive()) QAccessible::updateAccessibility(&event);
}

}  // namespace

// The static is set once per process, so the factory is installed on the first call only. Later
// calls just add the board, or replace its host if it is already present.
void RegisterAccessibleBoard(QObject* board, AccessibleBoardHost* host) {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
  Hosts().insert(board, host);
}

// Existing interfaces of this board go invalid at once, as every query passes through HostOf.
void UnregisterAccessibleBoard(QObject* board) {
  Hosts().remove(board);
}

// Rank 8 is row 0 and rank 1 is row 7; with WhiteOnTop rank 1 becomes row 0. The square must be on
// the board.
int AccessibleRowOf(const BoardGeometry& geometry, Square sq) {
  const int row = 8 - RankOf(sq);
  return geometry.WhiteOnTop() ? 7 - row : row;
}

// File 1 is column 0; with WhiteOnTop it becomes column 7.
int AccessibleColumnOf(const BoardGeometry& geometry, Square sq) {
  const int column = FileOf(sq) - 1;
  return geometry.WhiteOnTop() ? 7 - column : column;
}

// -1 off the board. File 5, rank 2, not turned: row 6, column 4, index 52.
int AccessibleIndexOf(const BoardGeometry& geometry, Square sq) {
  if (!IsBoardSquare(sq)) return -1;
  return AccessibleRowOf(geometry, sq) * 8 + AccessibleColumnOf(geometry, sq);
}

// The inverse of AccessibleIndexOf. With WhiteOnTop, index 52 gives row 1, column 3, so
// SquareAt(4, 7).
Square SquareOfAccessibleIndex(const BoardGeometry& geometry, int index) {
  if (index < 0 || index >= 64) return Square::None;
  int row = index / 8;
  int column = index % 8;
  if (geometry.WhiteOnTop()) {
    row = 7 - row;
    column = 7 - column;
  }
  return SquareAt(column + 1, 8 - row);
}

namespace accessible_events {

// One NameChanged per board square, each naming the cell by its child index; squares off the board
// are skipped.
void CellsRenamed(QObject* board, const BoardGeometry& geometry,
                  const std::vector<Square>& squares) {
  if (!QAccessible::isActive() || HostOf(board) == nullptr) return;
  for (Square sq : squares) {
    if (!IsBoardSquare(sq)) continue;
    QAccessibleEvent event(board, QAccessible::NameChanged);
    event.setChild(AccessibleIndexOf(geometry, sq));
    Send(event);
  }
}

// The changed cells first, then the description, and the board's name, which carries the move's
// sentence, last.
void MoveAnnounced(QObject* board, const BoardGeometry& geometry,
                   const std::vector<Square>& changedSquares) {
  if (!QAccessible::isActive() || HostOf(board) == nullptr) return;
  CellsRenamed(board, geometry, changedSquares);
  QAccessibleEvent description(board, QAccessible::DescriptionChanged);
  Send(description);
  QAccessibleEvent name(board, QAccessible::NameChanged);
  Send(name);
}

// A Focus event on the board with the cursor's cell as the child; nothing for a square off the
// board.
void CursorFocused(QObject* board, const BoardGeometry& geometry, Square sq) {
  if (!QAccessible::isActive() || HostOf(board) == nullptr || !IsBoardSquare(sq)) return;
  QAccessibleEvent event(board, QAccessible::Focus);
  event.setChild(AccessibleIndexOf(geometry, sq));
  Send(event);
}

// The same description and name events as a move, with no cell events.
void PositionChanged(QObject* board) {
  if (!QAccessible::isActive() || HostOf(board) == nullptr) return;
  QAccessibleEvent description(board, QAccessible::DescriptionChanged);
  Send(description);
  QAccessibleEvent name(board, QAccessible::NameChanged);
  Send(name);
}

}  // namespace accessible_events

}  // namespace zarbel
