// The game in and out as text other chess programs read: the position as
// FEN, the game as PGN with its tags, texts of many games, the moves in
// standard algebraic notation. Shared by the widget and the Qt Quick item,
// which add their own resumption of the engine and their notifications
// around a load.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "game/chess_game.h"

namespace zarbel {

/// The position shown as FEN, with its half-move clock and move number.
QString FenOf(const ChessGame& game);
/// Starts a game from the FEN text. False, changing nothing and telling
/// `error` (when given) why, for text that is no position, or a position
/// that cannot arise in a game (see ParsePlayableFen).
bool LoadFenInto(ChessGame& game, const QString& text, QString* error);
/// The recorded game as PGN, with the game's tags.
QString PgnOf(const ChessGame& game);
/// Replaces the game with the PGN text's first game and its tags. False,
/// changing nothing and telling `error` (when given) why, for text it
/// cannot read.
bool LoadPgnInto(ChessGame& game, const QString& text, QString* error);
/// The recorded moves in standard algebraic notation, from the first to the
/// last recorded; `blackStarts` (when given) tells whether Black made the
/// first of them.
QStringList SanMovesOf(const ChessGame& game, bool* blackStarts = nullptr);

// ---- The game's tags, as PgnOf writes them (the result is the rules' for
// a game that has ended on the board).
/// The names in writing order: the seven-tag roster, then the others.
QStringList PgnTagNamesOf(const ChessGame& game);
/// The value of one tag; empty for a tag the game does not have.
QString PgnTagOf(const ChessGame& game, const QString& name);
/// Every tag by name.
QVariantMap PgnTagMapOf(const ChessGame& game);
/// Sets one tag (ChessGame::SetTag): false for a name PGN does not allow,
/// for SetUp and FEN, and for a Result other than 1-0, 0-1, 1/2-1/2 or *.
bool SetPgnTagOf(ChessGame& game, const QString& name, const QString& value);
/// Takes a tag beyond the roster away, or gives a roster tag its unknown
/// value ("?") again; false when there was nothing to take.
bool RemovePgnTagOf(ChessGame& game, const QString& name);

// ---- Texts of many games.
/// The number of games in the text.
int PgnGameCountOf(const QString& text);
/// The tags of each game of the text, for a list to choose from: one map of
/// tag name to value per game, in the text's order.
QList<QVariantMap> PgnGameTagsOf(const QString& text);
/// Replaces the game with game `index` (from 0) of the text, as
/// LoadPgnInto does with the first.
bool LoadPgnGameInto(ChessGame& game, const QString& text, int index, QString* error);
/// The text of a PGN file's bytes: UTF-8 when they are valid UTF-8, else
/// Latin-1.
QString PgnTextFromBytes(const QByteArray& bytes);

}  // namespace zarbel
