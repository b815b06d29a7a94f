/*
 * Keeps one Row per move number and rebuilds the whole list from SAN moves in SetMoves. Views are
 * then told only about the rows that changed, were removed or were added. data answers each role
 * from the row, and the display role joins the number and both moves.
 */
#include "board/core/move_list_model.h"

#include <algorithm>

namespace zarbel {

int MoveListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: only the invisible root has children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant MoveListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const Row& row = rows_.at(index.row());
  switch (role) {
    case NumberRole:
      return row.number;
    case WhiteRole:
      return row.white;
    case BlackRole:
    case Qt::DisplayRole:
      // Trimming drops the trailing space of a row without Black's move: 5, e4 and empty give "5.
      // e4".
      return role == BlackRole ? QVariant(row.black)
                               : QVariant(QStringLiteral("%1. %2 %3")
                                              .arg(row.number)
                                              .arg(row.white, row.black)
                                              .trimmed());
    default:
      return {};
  }
}

QHash<int, QByteArray> MoveListModel::roleNames() const {
  return {{Qt::DisplayRole, "display"},
          {NumberRole, "number"},
          {WhiteRole, "white"},
          {BlackRole, "black"}};
}

void MoveListModel::SetMoves(const QStringList& moves, int firstNumber, bool blackStarts) {
  QList<Row> rows;
  int number = firstNumber;
  bool white = !blackStarts;
  for (const QString& san : moves) {
    // A row opens on each White move, and for the very first move when Black starts.
    if (white || rows.isEmpty()) rows.append(Row{number, {}, {}});
    if (white) {
      rows.last().white = san;
    } else {
      // A game set up with Black to move starts with "1. ... e5".
      if (rows.last().white.isEmpty() && rows.size() == 1)
        rows.last().white = QStringLiteral("...");
      rows.last().black = san;
      // The number advances after Black's move, so the next White move opens the following row.
      ++number;
    }
    white = !white;
  }
  // The rows both lists share from the top stay; only the rest changes.
  const auto same = std::mismatch(rows_.cbegin(), rows_.cend(), rows.cbegin(), rows.cend());
  // For example, old rows [1. e4] and new rows [1. e4 e5]: kept is 0, row 0 is changed, and
  // nothing is inserted.
  const int kept = static_cast<int>(same.first - rows_.cbegin());
  const int oldCount = static_cast<int>(rows_.size());
  const int newCount = static_cast<int>(rows.size());
  const int changed = std::min(oldCount, newCount);
  if (kept < changed) {
    for (int i = kept; i < changed; ++i) rows_[i] = rows[i];
    Q_EMIT dataChanged(index(kept), index(changed - 1));
  }
  if (newCount < oldCount) {
    beginRemoveRows({}, newCount, oldCount - 1);
    rows_.resize(newCount);
    endRemoveRows();
  } else if (newCount > oldCount) {
    beginInsertRows({}, oldCount, newCount - 1);
    rows_.append(rows.mid(oldCount));
    endInsertRows();
  }
}

}  // namespace zarbel
