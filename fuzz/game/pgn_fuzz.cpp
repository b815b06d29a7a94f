// Feeds the PGN reader any text, loading it into a game that already holds a
// game of its own. It must never crash; a refused text leaves that game as
// it was; a game it loads must be written, read and written again to the
// same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/pgn.h"
#include "game/no_op_view.h"

using namespace zarbel;

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

using Silent = NoOpView;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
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
  ChessGame again(silent, silent, nullptr);
  PgnTags tagsAgain;
  Require(!LoadPgn(again, written, &tagsAgain));
  Require(again.CurrentPosition() == game.CurrentPosition());
  Require(WritePgn(RecordedGame(again, tagsAgain)) == written);
  return 0;
}
