// Feeds the FEN reader any text. It must never crash; text it refuses leaves
// the position as it was; text it reads must come back from the writer as a
// FEN that reads to the same position and is written the same way again.
// The reader for games to be played (counters kept, impossible positions
// refused) must keep the same promises, and what it accepts must be a
// position that can arise.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/fen.h"

using namespace zarbel;

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  ChessPosition position = ChessPosition::Initial();
  position.enPassant = Square::E3;  // a marker a refused text must not touch
  const ChessPosition before = position;
  if (FenError error = ParseFen(text, position)) {
    Require(position == before);
    Require(!error->empty());
  } else {
    const std::string written = ToFen(position);
    ChessPosition again;
    Require(!ParseFen(written, again));
    Require(again == position);
    Require(ToFen(again) == written);
  }

  ChessPosition playable = before;
  MoveCounters counters{7, 9};
  if (FenError error = ParsePlayableFen(text, playable, counters)) {
    Require(playable == before);
    Require(counters == (MoveCounters{7, 9}));
    Require(!error->empty());
  } else {
    Require(!ImpossiblePosition(playable));
    Require(PossibleEnPassant(playable) == playable.enPassant);
    Require(counters.halfMoveClock >= 0 && counters.fullMoveNumber >= 1);
    const std::string written = ToFen(playable, counters);
    ChessPosition again;
    MoveCounters countersAgain;
    Require(!ParsePlayableFen(written, again, countersAgain));
    Require(again == playable && countersAgain == counters);
    Require(ToFen(again, countersAgain) == written);
  }

  ChessPosition placed = before;
  if (ParsePlacement(text, placed)) {
    Require(placed == before);
  } else {
    Require(placed.whiteToMove == before.whiteToMove && placed.castling == before.castling &&
            placed.enPassant == before.enPassant);
  }
  return 0;
}
