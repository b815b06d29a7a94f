#include "board/core/game_text.h"

#include <QByteArray>
#include <string>

#include "game/fen.h"
#include "game/pgn.h"
#include "game/san.h"

namespace zarbel {

namespace {

std::string Latin1(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Tells the caller why, when it asked.
bool Refuse(QString* error, const std::string& why) {
  if (error != nullptr) *error = QString::fromLatin1(why);
  return false;
}

}  // namespace

QString FenOf(const ChessGame& game) {
  // The record knows the move number; FEN's own counters stay "0 1" there.
  std::string text = ToFen(game.CurrentPosition());
  text.erase(text.rfind(' '));
  text += ' ' + std::to_string(game.CurrentMove());
  return QString::fromLatin1(text);
}

bool LoadFenInto(ChessGame& game, const QString& text, QString* error) {
  ChessPosition start;
  if (FenError refused = ParseFen(Latin1(text), start)) return Refuse(error, *refused);
  if (auto refused = game.LoadGame(start, {})) return Refuse(error, refused->Text());
  return true;
}

QString PgnOf(const ChessGame& game) {
  return QString::fromLatin1(WritePgn(RecordedGame(game)));
}

bool LoadPgnInto(ChessGame& game, const QString& text, QString* error) {
  if (auto refused = LoadPgn(game, Latin1(text))) return Refuse(error, refused->Text());
  return true;
}

QStringList SanMovesOf(const ChessGame& game, bool* blackStarts) {
  const PgnGame recorded = RecordedGame(game);
  if (blackStarts != nullptr) *blackStarts = !recorded.start.whiteToMove;
  QStringList moves;
  ChessPosition position = recorded.start;
  for (const ChessMove& move : recorded.moves) {
    moves.append(QString::fromLatin1(ToSan(position, move)));
    position = PositionAfter(position, move);
  }
  return moves;
}

}  // namespace zarbel
