// The game in and out as text other chess programs read: the position as
// FEN, the game as PGN, the moves in standard algebraic notation. Shared by
// the widget and the Qt Quick item, which add their own resumption of the
// engine and their notifications around a load.
#pragma once

#include <QString>
#include <QStringList>

#include "game/chess_game.h"

namespace zarbel {

/// The position shown, with the record's move number as FEN's last field.
QString FenOf(const ChessGame& game);
/// Starts a game from the FEN text. False, changing nothing and telling
/// `error` (when given) why, for text that is no position or no legal one.
bool LoadFenInto(ChessGame& game, const QString& text, QString* error);
/// The recorded game as PGN.
QString PgnOf(const ChessGame& game);
/// Replaces the game with the PGN text's first game. False, changing
/// nothing and telling `error` (when given) why, for text it cannot read.
bool LoadPgnInto(ChessGame& game, const QString& text, QString* error);
/// The recorded moves in standard algebraic notation, from the first to the
/// last recorded; `blackStarts` (when given) tells whether Black made the
/// first of them.
QStringList SanMovesOf(const ChessGame& game, bool* blackStarts = nullptr);

}  // namespace zarbel
