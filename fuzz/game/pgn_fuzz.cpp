// Feeds the PGN reader any text, loading it into a game that already holds a
// game of its own. It must never crash; a refused text leaves that game as
// it was; a game it loads must be written, read and written again to the
// same text, tags set and taken away by a program included. The same text
// as one of many games: the index must agree with the reader of one game,
// and loading any game of it keeps the same promises.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/pgn.h"
#include "game/no_op_view.h"
#include "game/pgn_tags.h"

using namespace zarbel;

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

using Silent = NoOpView;

int CheckOneGame(std::string_view text) {
  Silent silent;
  ChessGame game(silent, silent, nullptr);
  Require(game.MakeMove(Square::E2, Square::E4));
  Require(game.MakeMove(Square::C7, Square::C5));
  const std::string before = WritePgn(RecordedGame(game));
  const ChessPosition position = game.CurrentPosition();

  PgnTags tags;
  if (auto error = LoadPgn(game, text, &tags)) {
    Require(!error->Text().empty());
    Require(game.CurrentPosition() == position);
    Require(WritePgn(RecordedGame(game)) == before);
    return 0;
  }
  const std::string written = WritePgn(RecordedGame(game, tags));
  Require(WritePgn(RecordedGame(game)) == written);
  ChessGame again(silent, silent, nullptr);
  PgnTags tagsAgain;
  Require(!LoadPgn(again, written, &tagsAgain));
  Require(again.CurrentPosition() == game.CurrentPosition());
  Require(again.Counters() == game.Counters());
  Require(WritePgn(RecordedGame(again, tagsAgain)) == written);

  // Tags a program sets, named by the text itself: written and read back.
  const std::size_t cut = std::min<std::size_t>(text.size(), 12);
  const std::string name(text.substr(0, cut));
  const std::string_view value = text.substr(cut);
  const bool set = again.SetTag(name, value);
  Require(set == (IsPgnTagName(name) && name != "SetUp" && name != "FEN" &&
                  (name != "Result" || IsPgnResult(value))));
  if (again.RemoveTag("Event")) Require(again.Tags().event == "?");
  const std::string withTags = WritePgn(RecordedGame(again));
  ChessGame third(silent, silent, nullptr);
  Require(!LoadPgn(third, withTags));
  Require(WritePgn(RecordedGame(third)) == withTags);
  return 0;
}

// The text as one of many games.
void CheckIndex(std::string_view text) {
  Silent silent;
  const PgnGames games(text);
  PgnGame first;
  const bool firstRead = !ReadPgn(text, first);
  if (games.Count() == 0) Require(!firstRead);
  for (std::size_t k = 0; k < std::min<std::size_t>(games.Count(), 8); ++k) {
    PgnGame read;
    const auto error = games.Read(k, read);
    if (k == 0 && firstRead)
      Require(!error && read.moves == first.moves && read.tags.All() == first.tags.All());
    // Read alone, the game's text gives the same game.
    PgnGame alone;
    Require(!error == !ReadPgn(games.GameText(k), alone));
    if (!error) Require(alone.moves == read.moves);
    ChessGame game(silent, silent, nullptr);
    Require(game.MakeMove(Square::D2, Square::D4));
    const std::string before = WritePgn(RecordedGame(game));
    if (games.Load(k, game)) {
      Require(WritePgn(RecordedGame(game)) == before);
    } else {
      Require(game.Tags().All() == read.tags.All());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckOneGame(text);
  CheckIndex(text);
  return 0;
}
