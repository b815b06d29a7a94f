// Construction, the position properties and the set-up of a new game.
#include <algorithm>

#include "game/chess_game.h"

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

ChessGame::ChessGame(GameView& view, TObject* sender)
    : view_(view),
      sender_(sender),
      history_(kInitialHistoryRows),
      boardHashes_(kInitialHistoryRows) {
  SetInitialState();
}

void ChessGame::SetInitialState() {
  {
    std::lock_guard lock(sharedMutex_);
    squares_[0] = '_';
    std::copy(kInitialPosition.begin(), kInitialPosition.end(), squares_.begin() + 1);
    squares_[65] = '\0';
    whiteToMove_ = true;
    enPassant_ = Square::None;
    castling_ = CastleSet::All();
  }
  BumpSharedVersion();
  currentMove_ = 1;
  historyLastMove_ = 1;
  historyLastWhite_ = true;
  historyEndRecorded_ = false;
  playLeftWhiteToMove_ = true;
  RecordChanged();
}

std::string ChessGame::Position() const {
  return std::string(squares_.begin() + 1, squares_.begin() + 65);
}

void ChessGame::SetPosition(std::string_view text) {
  view_.StopThinking();
  {
    std::lock_guard lock(sharedMutex_);
    std::fill(squares_.begin() + 1, squares_.begin() + 65, kBlank);
    const std::size_t n = std::min<std::size_t>(text.size(), 64);
    for (std::size_t i = 0; i < n; ++i) {
      const char c = text[i];
      if (c == '\0') break;
      if (kPieceAndBlankLetters.find(c) != std::string_view::npos) squares_[i + 1] = c;
    }
    if (IsInitKeyword(text)) {
      std::copy(kInitialPosition.begin(), kInitialPosition.end(), squares_.begin() + 1);
    }
  }
  BumpSharedVersion();
  view_.PaintBoard();
}

void ChessGame::SetWhiteToMove(bool white) {
  view_.StopThinking();
  WriteSideToMove(white);
}

void ChessGame::SetEnPassant(Square sq) {
  if (!IsEnPassantRank(sq)) return;
  view_.StopThinking();
  WriteEnPassant(sq);
}

void ChessGame::SetCastlingAllowed(CastleSet set) {
  WriteCastling(set);
}

void ChessGame::SetCurrentMove(int /*value*/) {
  // The move number follows play and navigation only.
}

void ChessGame::ResetGame() {
  view_.StopThinking();
  SetInitialState();
}

void ChessGame::NewGame() {
  ResetGame();
  view_.PaintBoard();
}

SharedPosition ChessGame::SharedSnapshot() const {
  SharedPosition snapshot;
  std::lock_guard lock(sharedMutex_);
  std::copy(squares_.begin() + 1, squares_.begin() + 65, snapshot.squares.begin());
  snapshot.whiteToMove = whiteToMove_;
  snapshot.castling = castling_;
  snapshot.enPassant = enPassant_;
  return snapshot;
}

void ChessGame::WriteSquare(Square sq, char letter) {
  if (!IsBoardSquare(sq)) return;
  {
    std::lock_guard lock(sharedMutex_);
    squares_[SquareNumber(sq)] = letter;
  }
  BumpSharedVersion();
}

void ChessGame::WriteSideToMove(bool white) {
  {
    std::lock_guard lock(sharedMutex_);
    whiteToMove_ = white;
  }
  BumpSharedVersion();
}

void ChessGame::WriteEnPassant(Square sq) {
  {
    std::lock_guard lock(sharedMutex_);
    enPassant_ = sq;
  }
  BumpSharedVersion();
}

void ChessGame::WriteCastling(CastleSet set) {
  {
    std::lock_guard lock(sharedMutex_);
    castling_ = set;
  }
  BumpSharedVersion();
}
