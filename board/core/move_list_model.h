// The game's moves as a list model that a QML ListView or a Qt item view
// shows: one row per move number, with White's and Black's move in standard
// algebraic notation.
#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace zarbel {

/// Roles: `display` (Qt::DisplayRole, the whole row: "1. e4 e5"), `number`,
/// `white` and `black`. A Qt item view shows the display role.
class MoveListModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role { NumberRole = Qt::UserRole + 1, WhiteRole, BlackRole };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  /// Shows `moves` (half-moves from the first, in SAN) from move `firstNumber`,
  /// White first unless `blackStarts`. Only the rows that differ are told to
  /// views: a move played adds a row or fills one in, a take-back empties or
  /// removes one.
  void SetMoves(const QStringList& moves, int firstNumber, bool blackStarts);

 private:
  struct Row {
    int number = 0;
    QString white;
    QString black;
    bool operator==(const Row&) const = default;
  };
  QList<Row> rows_;
};

}  // namespace zarbel
