// The widget's FEN, PGN and SAN: the shared text functions, with the engine
// resumed and the changes announced after a load.
#include <zarbelschach/chess_brd.h>

#include "board/core/game_text.h"
#include "board/widget/chess_brd_p.h"

namespace zarbel {

QString TChessBrd::fen() const {
  return FenOf(d->game);
}

void TChessBrd::setFen(const QString& text) {
  // The result is dropped and no error text is asked for, so a property write with bad text leaves
  // the game as it was.
  loadFen(text);
}

bool TChessBrd::loadFen(const QString& text, QString* error) {
  // After a failed load nothing is resumed or announced; after a successful one the engine is
  // resumed before the changes are announced.
  if (!d->controller.LoadFen(text, error)) return false;
  ResumeThinking();
  d->NotifyChanges();
  return true;
}

QString TChessBrd::pgn() const {
  return PgnOf(d->game);
}

bool TChessBrd::loadPgn(const QString& text, QString* error) {
  if (!d->controller.LoadPgn(text, error)) return false;
  ResumeThinking();
  d->NotifyChanges();
  return true;
}

QStringList TChessBrd::sanMoves() const {
  return SanMovesOf(d->game);
}

QStringList TChessBrd::pgnTagNames() const {
  return PgnTagNamesOf(d->game);
}

QString TChessBrd::pgnTag(const QString& name) const {
  return PgnTagOf(d->game, name);
}

bool TChessBrd::setPgnTag(const QString& name, const QString& value) {
  return d->controller.SetPgnTag(name, value);
}

bool TChessBrd::removePgnTag(const QString& name) {
  return d->controller.RemovePgnTag(name);
}

// This only reads the given text, and the board's game is not touched.
int TChessBrd::pgnGameCount(const QString& text) {
  return PgnGameCountOf(text);
}

QList<QVariantMap> TChessBrd::pgnGameTags(const QString& text) {
  return PgnGameTagsOf(text);
}

bool TChessBrd::loadPgnGame(const QString& text, int index, QString* error) {
  // `index` selects one game of a text that may hold several; as with the other loads, failure
  // changes nothing further here.
  if (!d->controller.LoadPgnGame(text, index, error)) return false;
  ResumeThinking();
  d->NotifyChanges();
  return true;
}

QString TChessBrd::pgnTextFromBytes(const QByteArray& bytes) {
  return PgnTextFromBytes(bytes);
}

}  // namespace zarbel
