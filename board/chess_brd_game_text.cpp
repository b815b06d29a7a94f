// The game in and out as text other chess programs read: the position as
// FEN, the game as PGN, the moves in standard algebraic notation.
#include <zarbelschach/chess_brd.h>
#include <QByteArray>
#include <string>

#include "board/chess_brd_p.h"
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

QString TChessBrd::fen() const {
  // The record knows the move number; FEN's own counters stay "0 1" there.
  std::string text = ToFen(d->game.CurrentPosition());
  text.erase(text.rfind(' '));
  text += ' ' + std::to_string(d->game.CurrentMove());
  return QString::fromLatin1(text);
}

void TChessBrd::setFen(const QString& text) {
  loadFen(text);
}

bool TChessBrd::loadFen(const QString& text, QString* error) {
  ChessPosition start;
  if (FenError refused = ParseFen(Latin1(text), start)) return Refuse(error, *refused);
  if (auto refused = d->game.LoadGame(start, {})) return Refuse(error, refused->Text());
  ResumeThinking();
  d->NotifyChanges();
  return true;
}

QString TChessBrd::pgn() const {
  return QString::fromLatin1(WritePgn(RecordedGame(d->game)));
}

bool TChessBrd::loadPgn(const QString& text, QString* error) {
  if (auto refused = LoadPgn(d->game, Latin1(text))) return Refuse(error, refused->Text());
  ResumeThinking();
  d->NotifyChanges();
  return true;
}

QStringList TChessBrd::sanMoves() const {
  const PgnGame game = RecordedGame(d->game);
  QStringList moves;
  ChessPosition position = game.start;
  for (const ChessMove& move : game.moves) {
    moves.append(QString::fromLatin1(ToSan(position, move)));
    position = PositionAfter(position, move);
  }
  return moves;
}

}  // namespace zarbel
