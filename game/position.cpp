// Construction, the position properties and the set-up of a new game.
#include <algorithm>
#include <limits>

#include "game/chess_game.h"

namespace zarbel {
namespace {

// Room for move numbers 1..256 from the start; the record grows beyond.
constexpr int kInitialHistoryRows = 257;

constexpr std::string_view kPieceAndBlankLetters = " PNBRQKpnbrqk";

bool IsInitKeyword(std::string_view text) {
  // Only "A".."Z" are folded, so no other byte can make a keyword.
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded == "init" || folded == "newgame";
}

bool IsEnPassantRank(Square sq) {
  return (sq >= Square::A6 && sq <= Square::H6) || (sq >= Square::A3 && sq <= Square::H3);
}

}  // namespace

ChessGame::ChessGame(GameView& view, ThinkingSwitch& thinking, TObject* sender)
    : view_(view),
      thinking_(thinking),
      sender_(sender),
      history_(kInitialHistoryRows),
      boardHashes_(kInitialHistoryRows) {
  SetInitialState();
}

void ChessGame::SetInitialState() {
  WritePosition([](ChessPosition& p) { p = ChessPosition::Initial(); });
  currentMove_ = 1;
  historyLastMove_ = 1;
  historyLastWhite_ = true;
  historyEndRecorded_ = false;
  playLeftWhiteToMove_ = true;
  halfMoveClock_ = 0;
  firstMoveNumber_ = 1;
  tags_ = PgnTags{};
  ++lineVersion_;
  RecordChanged();
}

int ChessGame::FullMoveNumber() const {
  // In 64 bits: a game may start at a large move number and go on for long.
  const long long number = static_cast<long long>(firstMoveNumber_) + currentMove_ - 1;
  return static_cast<int>(std::clamp<long long>(number, 1, std::numeric_limits<int>::max()));
}

PgnTags ChessGame::Tags() const {
  PgnTags tags = tags_;
  // (Assigned as a count of characters: GCC 12 warns falsely, -Wrestrict,
  // about assigning the short literal here.)
  if (resultLineVersion_ != lineVersion_) tags.result.assign(1, '*');
  return tags;
}

void ChessGame::SetTags(PgnTags tags) {
  tags_ = std::move(tags);
  resultLineVersion_ = lineVersion_;
  ++tagsSet_;
}

bool ChessGame::SetTag(std::string_view name, std::string_view value) {
  // A result set now is for the moves as they are now; the others keep theirs.
  PgnTags tags = Tags();
  if (!tags.Set(name, value)) return false;
  SetTags(std::move(tags));
  return true;
}

bool ChessGame::RemoveTag(std::string_view name) {
  PgnTags tags = Tags();
  if (!tags.Remove(name)) return false;
  SetTags(std::move(tags));
  return true;
}

std::string ChessGame::Position() const {
  return std::string(position_.Text());
}

void ChessGame::SetPosition(std::string_view text) {
  thinking_.StopThinking();
  WritePosition([text](ChessPosition& p) {
    p.Clear();
    const std::size_t n = std::min<std::size_t>(text.size(), 64);
    for (std::size_t i = 0; i < n; ++i) {
      const char c = text[i];
      if (c == '\0') break;
      if (kPieceAndBlankLetters.find(c) != std::string_view::npos) {
        p.Set(ToSquare(static_cast<int>(i) + 1), c);
      }
    }
    if (IsInitKeyword(text)) p.SetText(kInitialPosition);
  });
  view_.PaintBoard();
}

void ChessGame::SetWhiteToMove(bool white) {
  thinking_.StopThinking();
  WriteSideToMove(white);
}

void ChessGame::SetEnPassant(Square sq) {
  if (!IsEnPassantRank(sq)) return;
  thinking_.StopThinking();
  WriteEnPassant(sq);
}

void ChessGame::SetCastlingAllowed(CastleSet set) {
  WriteCastling(set);
}

void ChessGame::SetCurrentMove(int /*value*/) {
  // The move number follows play and navigation only.
}

void ChessGame::ResetGame() {
  thinking_.StopThinking();
  SetInitialState();
}

void ChessGame::NewGame() {
  ResetGame();
  view_.PaintBoard();
}

ChessPosition ChessGame::SharedSnapshot() const {
  std::lock_guard lock(sharedMutex_);
  return position_;
}

void ChessGame::WriteSquare(Square sq, char letter) {
  if (!IsBoardSquare(sq)) return;
  WritePosition([sq, letter](ChessPosition& p) { p.Set(sq, letter); });
}

void ChessGame::WriteSideToMove(bool white) {
  WritePosition([white](ChessPosition& p) { p.whiteToMove = white; });
}

void ChessGame::WriteEnPassant(Square sq) {
  WritePosition([sq](ChessPosition& p) { p.enPassant = sq; });
}

void ChessGame::WriteCastling(CastleSet set) {
  WritePosition([set](ChessPosition& p) { p.castling = set; });
}

}  // namespace zarbel
