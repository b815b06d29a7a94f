/*
 * Turns squares into the "E2" text the tests compare against, and fills the logs: RecordingView's
 * move announcements, the game's event handlers set by ConnectEvents, and a filter that keeps only
 * the event entries. Every handler writes into a log that the caller owns, so that log must
 * outlive the game's handlers.
 */
#include "tests/game/recording_view.h"

namespace zarbel {

std::string SquareText(Square sq) {
  if (sq == Square::None) return "None";
  if (!IsBoardSquare(sq)) {
    // Appended rather than "#" + ...: GCC 12 warns falsely (-Wrestrict) on
    // a literal joined to a temporary string in optimised builds.
    std::string text = "#";
    text += std::to_string(SquareNumber(sq));
    return text;
  }
  // Files and ranks count from 1 here, so file 5 and rank 2 give "E2".
  return {static_cast<char>('A' + FileOf(sq) - 1), static_cast<char>('0' + RankOf(sq))};
}

void RecordingView::ShowMoveStarting(Square from, Square to) {
  std::string entry = "ShowMoveStarting " + SquareText(from) + " " + SquareText(to);
  // The letter is read when the call arrives, so it shows whether the piece has already left
  // `from`.
  if (game != nullptr) entry += std::string(" on-from:") + game->PieceAt(from);
  log.push_back(entry);
}

void ConnectEvents(ChessGame& game, std::vector<std::string>& log) {
  auto move = [&log](std::string name) {
    // Each handler holds the log by reference and its own copy of the name.
    return [&log, name](TObject*, Square a, Square b) {
      log.push_back(name + " " + SquareText(a) + " " + SquareText(b));
    };
  };
  auto notify = [&log](std::string name) {
    return [&log, name](TObject*) { log.push_back(name); };
  };
  game.OnLegalMove = move("OnLegalMove");
  game.OnCastle = move("OnCastle");
  game.OnCheck = move("OnCheck");
  game.OnMate = move("OnMate");
  game.OnStaleMate = move("OnStaleMate");
  game.OnCapture = [&log](TObject*, Square a, Square b, char captured) {
    log.push_back("OnCapture " + SquareText(a) + " " + SquareText(b) + " " +
                  std::string(1, captured));
  };
  // The piece arrives by reference and is left unchanged, so the game's chosen promotion stands.
  game.OnPromotion = [&log](TObject*, Square a, Square b, char& piece) {
    log.push_back("OnPromotion " + SquareText(a) + " " + SquareText(b) + " " +
                  std::string(1, piece));
  };
  game.OnNoMatingMaterial = notify("OnNoMatingMaterial");
  game.OnThreefoldPosition = notify("OnThreefoldPosition");
  game.OnDraw = notify("OnDraw");
  game.OnPaint = notify("OnPaint");
}

std::vector<std::string> EventsOnly(const std::vector<std::string>& log) {
  std::vector<std::string> events;
  for (const std::string& entry : log) {
    if (entry.rfind("On", 0) == 0) events.push_back(entry);
  }
  return events;
}

}  // namespace zarbel
