/*
 * Converts between QString and the library's UTF-8 std::string, and hands FEN, PGN, SAN and tag
 * work to the game library. Loads report a refusal through an optional error string. Readers of
 * tags and moves build the record with RecordedGame, so what they answer matches what PgnOf
 * writes.
 */
#include "board/core/game_text.h"

#include <climits>
#include <string>

#include "game/fen.h"
#include "game/pgn.h"
#include "game/pgn_lexer.h"
#include "game/san.h"

namespace zarbel {

namespace {

std::string Utf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  // The explicit length keeps any embedded NUL bytes instead of stopping at the first.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Tells the caller why, when it asked.
bool Refuse(QString* error, const std::string& why) {
  if (error != nullptr) *error = FromUtf8(why);
  return false;
}

// The tags as the PGN of the game gives them, with the written result.
PgnTags WrittenTags(const ChessGame& game) {
  const PgnGame recorded = RecordedGame(game);
  PgnTags tags = recorded.tags;
  // The result comes from WrittenResult, so the map shows the result PgnOf writes, not only the
  // stored tag.
  tags.result = WrittenResult(recorded);
  return tags;
}

QVariantMap TagMap(const PgnTags& tags) {
  QVariantMap map;
  for (const PgnTag& tag : tags.All()) map.insert(FromUtf8(tag.first), FromUtf8(tag.second));
  return map;
}

}  // namespace

QString FenOf(const ChessGame& game) {
  return FromUtf8(ToFen(game.CurrentPosition(), game.Counters()));
}

bool LoadFenInto(ChessGame& game, const QString& text, QString* error) {
  ChessPosition start;
  MoveCounters counters;
  // Parsing fills locals first, so a refused text leaves the game untouched.
  if (FenError refused = ParsePlayableFen(Utf8(text), start, counters)) {
    return Refuse(error, *refused);
  }
  // The position loads with no moves; LoadGame can still refuse it, and its reason is passed on.
  if (auto refused = game.LoadGame(start, {}, counters)) return Refuse(error, refused->Text());
  return true;
}

QString PgnOf(const ChessGame& game) {
  return FromUtf8(WritePgn(RecordedGame(game)));
}

bool LoadPgnInto(ChessGame& game, const QString& text, QString* error) {
  if (auto refused = LoadPgn(game, Utf8(text))) return Refuse(error, refused->Text());
  return true;
}

QStringList SanMovesOf(const ChessGame& game, bool* blackStarts) {
  const PgnGame recorded = RecordedGame(game);
  // Black starts when the recorded start has Black to move, as after a FEN with Black to move.
  if (blackStarts != nullptr) *blackStarts = !recorded.start.whiteToMove;
  QStringList moves;
  ChessPosition position = recorded.start;
  for (const ChessMove& move : recorded.moves) {
    moves.append(QString::fromLatin1(ToSan(position, move)));
    // Each move is written in SAN against the position before it, so the position advances only
    // after writing.
    position = PositionAfter(position, move);
  }
  return moves;
}

QStringList PgnTagNamesOf(const ChessGame& game) {
  QStringList names;
  for (const PgnTag& tag : game.Tags().All()) names.append(FromUtf8(tag.first));
  return names;
}

QString PgnTagOf(const ChessGame& game, const QString& name) {
  const std::string key = Utf8(name);
  // Result is answered from the written tags, as PgnOf writes it, not from the stored tag.
  if (key == "Result") return FromUtf8(WrittenTags(game).result);
  const std::optional<std::string> value = game.Tags().Get(key);
  return value ? FromUtf8(*value) : QString();
}

QVariantMap PgnTagMapOf(const ChessGame& game) {
  return TagMap(WrittenTags(game));
}

bool SetPgnTagOf(ChessGame& game, const QString& name, const QString& value) {
  return game.SetTag(Utf8(name), Utf8(value));
}

bool RemovePgnTagOf(ChessGame& game, const QString& name) {
  return game.RemoveTag(Utf8(name));
}

int PgnGameCountOf(const QString& text) {
  const std::size_t count = PgnGames(Utf8(text)).Count();
  // Counts beyond INT_MAX are clamped, so the int answer never overflows.
  return count > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

QList<QVariantMap> PgnGameTagsOf(const QString& text) {
  const PgnGames games(Utf8(text));
  QList<QVariantMap> list;
  list.reserve(static_cast<qsizetype>(games.Count()));
  for (std::size_t k = 0; k < games.Count(); ++k) list.append(TagMap(games.Tags(k)));
  return list;
}

bool LoadPgnGameInto(ChessGame& game, const QString& text, int index, QString* error) {
  // A negative index is refused before the text is parsed; the message numbers games from 1, so -1
  // reads as game 0.
  if (index < 0) return Refuse(error, "there is no game " + std::to_string(index + 1));
  const PgnGames games(Utf8(text));
  if (auto refused = games.Load(static_cast<std::size_t>(index), game)) {
    return Refuse(error, refused->Text());
  }
  return true;
}

QString PgnTextFromBytes(const QByteArray& bytes) {
  const std::string_view raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return FromUtf8(PgnTextAsUtf8(raw));
}

}  // namespace zarbel
