// Writing one game as PGN, and taking the game out of a ChessGame's record.
#include <algorithm>
#include <limits>

#include "game/fen.h"
#include "game/pgn.h"
#include "game/rules.h"
#include "game/san.h"

namespace zarbel {
namespace {

constexpr std::size_t kLineWidth = 80;

bool IsResultToken(std::string_view text) {
  return text == "1-0" || text == "0-1" || text == "1/2-1/2" || text == "*";
}

// Tag values go between quotes on one line: quotes and backslashes are
// escaped, line breaks and other control characters become blanks.
// (Built by appending: GCC 12 at -O3 warns falsely, -Wrestrict, about
// operator+ of a literal and a short string.)
std::string TagLine(std::string_view name, std::string_view value) {
  std::string line = "[";
  line += name;
  line += " \"";
  for (char c : value) {
    if (c == '"' || c == '\\') line += '\\';
    line += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? ' ' : c;
  }
  return line + "\"]\n";
}

// The positions the game passes through, as far as its moves are legal in
// turn (with a promotion letter SAN can name where one is needed):
// positions[k] is the one before moves[k]. The SAN of each move only when
// asked for, as finding it costs more than the rest.
struct Walk {
  std::vector<ChessPosition> positions;
  std::vector<std::string> sans;
};

bool PlayableMove(const ChessPosition& position, const ChessMove& move) {
  if (!IsLegalMove(position, move.from, move.to)) return false;
  if (!IsPromotion(position, move.from, move.to)) return true;
  return move.promotion == '\0' ||
         std::string_view("QRBNqrbn").find(move.promotion) != std::string_view::npos;
}

Walk WalkGame(const PgnGame& game, bool withSan) {
  Walk walk;
  walk.positions.push_back(game.start);
  for (const ChessMove& move : game.moves) {
    if (!PlayableMove(walk.positions.back(), move)) break;
    if (withSan) walk.sans.push_back(ToSan(walk.positions.back(), move));
    walk.positions.push_back(PositionAfter(walk.positions.back(), move));
  }
  return walk;
}

std::optional<std::string> ResultOfWalk(const Walk& walk) {
  const ChessPosition& last = walk.positions.back();
  if (!HasLegalMove(last)) {
    if (!SideToMoveInCheck(last)) return "1/2-1/2";
    return last.whiteToMove ? "0-1" : "1-0";
  }
  int occurrences = 0;
  for (const ChessPosition& p : walk.positions) occurrences += p.Text() == last.Text();
  if (occurrences >= 3 || NoMatingMaterial(last)) return "1/2-1/2";
  return std::nullopt;
}

std::string ResultToWrite(const Walk& walk, const PgnTags& tags) {
  if (std::optional<std::string> byRules = ResultOfWalk(walk)) return *byRules;
  return IsResultToken(tags.result) ? tags.result : "*";
}

void AppendWrapped(std::string& text, std::string& line, const std::string& token) {
  if (!line.empty() && line.size() + 1 + token.size() > kLineWidth) {
    text += line + "\n";
    line.clear();
  }
  line += (line.empty() ? "" : " ") + token;
}

char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// The position a record slot holds; false for a slot without one.
bool SlotPosition(const ChessGame& game, long long index, ChessPosition& position) {
  const int moveNumber = static_cast<int>(index / 2 + 1);
  const bool white = index % 2 == 0;
  const MoveInfo& slot = game.HistorySlot(moveNumber, white);
  if (slot.Board.size() != 64) return false;
  position = ChessPosition();
  position.SetText(slot.Board);
  position.castling = slot.Castling;
  position.enPassant = slot.EpSq;
  position.whiteToMove = white;
  return true;
}

// The move from slot `index` to the next one, when that next slot holds
// exactly the position the move leads to.
bool FollowingMove(const ChessGame& game, long long index, const ChessPosition& before,
                   ChessMove& move) {
  const MoveInfo& slot = game.HistorySlot(static_cast<int>(index / 2 + 1), index % 2 == 0);
  ChessPosition next;
  if (!SlotPosition(game, index + 1, next)) return false;
  move = {slot.OldSq, slot.NewSq, '\0'};
  if (!IsLegalMove(before, move.from, move.to)) return false;
  if (IsPromotion(before, move.from, move.to)) {
    move.promotion = UpperAscii(next.At(move.to));
    if (std::string_view("QRBN").find(move.promotion) == std::string_view::npos) return false;
  }
  return PositionAfter(before, move) == next;
}

}  // namespace

std::optional<std::string> ResultByRules(const PgnGame& game) {
  return ResultOfWalk(WalkGame(game, false));
}

std::string WrittenResult(const PgnGame& game) {
  return ResultToWrite(WalkGame(game, false), game.tags);
}

std::string WritePgn(const PgnGame& game) {
  const Walk walk = WalkGame(game, true);
  const std::string result = ResultToWrite(walk, game.tags);
  PgnTags tags = game.tags;
  tags.result = result;
  const std::vector<PgnTag> all = tags.All();
  const std::size_t rosterSize = all.size() - tags.others.size();
  // The roster, then where the game starts, then the others in their order.
  std::string text;
  for (std::size_t k = 0; k < rosterSize; ++k) text += TagLine(all[k].first, all[k].second);
  if (!(game.start == ChessPosition::Initial() && game.counters == MoveCounters{})) {
    text += TagLine("SetUp", "1") + TagLine("FEN", ToFen(game.start, game.counters));
  }
  for (const PgnTag& tag : tags.others) {
    // A name PGN cannot carry, or one that follows from the start, is left out.
    if (IsPgnTagName(tag.first) && tag.first != "SetUp" && tag.first != "FEN") {
      text += TagLine(tag.first, tag.second);
    }
  }
  text += "\n";

  std::string line;
  long long moveNumber = game.counters.fullMoveNumber;
  for (std::size_t k = 0; k < walk.sans.size(); ++k) {
    const bool white = walk.positions[k].whiteToMove;
    if (white) AppendWrapped(text, line, std::to_string(moveNumber) + ".");
    if (!white && k == 0) AppendWrapped(text, line, std::to_string(moveNumber) + "...");
    AppendWrapped(text, line, walk.sans[k]);
    if (!white) ++moveNumber;
  }
  AppendWrapped(text, line, result);
  return text + line + "\n";
}

PgnGame RecordedGame(const ChessGame& game) {
  return RecordedGame(game, game.Tags());
}

PgnGame RecordedGame(const ChessGame& game, PgnTags tags) {
  PgnGame out;
  out.tags = std::move(tags);
  out.start = game.CurrentPosition();
  out.counters = game.Counters();
  // Index of a position in the order of play: (1, White) is 0.
  const long long end = 2LL * (game.HistoryLastMove() - 1) + (game.HistoryLastWhite() ? 0 : 1);
  if (end <= 0) return out;  // no move recorded yet

  // A game begun by Black has no position at (1, White).
  long long index = 0;
  ChessPosition position;
  if (!SlotPosition(game, 0, position) || game.HistorySlot(1, true).OldSq == Square::None) {
    index = 1;
    if (!SlotPosition(game, 1, position)) return out;
  }
  auto countersAt = [&game](long long at) {
    const MoveInfo& slot = game.HistorySlot(static_cast<int>(at / 2 + 1), at % 2 == 0);
    const long long number = game.FirstMoveNumber() + at / 2;
    return MoveCounters{slot.HalfMoveClock, static_cast<int>(std::min<long long>(
                                                number, std::numeric_limits<int>::max()))};
  };
  out.start = position;
  out.counters = countersAt(index);
  for (; index < end; ++index) {
    ChessMove move;
    if (FollowingMove(game, index, position, move)) {
      out.moves.push_back(move);
      position = PositionAfter(position, move);
      continue;
    }
    // A break: the line that reaches the end starts again after it.
    if (!SlotPosition(game, index + 1, position)) return out;
    out.start = position;
    out.counters = countersAt(index + 1);
    out.moves.clear();
  }
  return out;
}

}  // namespace zarbel
