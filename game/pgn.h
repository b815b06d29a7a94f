// One game as PGN text: read into a start position and a list of moves,
// written from them, and taken out of or loaded into a ChessGame.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/chess_game.h"
#include "game/chess_move.h"
#include "game/chess_position.h"

namespace zarbel {

/// The seven-tag roster. "?" (and "????.??.??" for the date) stand for
/// unknown values, as PGN writes them.
struct PgnTags {
  std::string event = "?";
  std::string site = "?";
  std::string date = "????.??.??";
  std::string round = "?";
  std::string white = "?";
  std::string black = "?";
  /// "1-0", "0-1", "1/2-1/2" or "*". When writing, a game that has ended on
  /// the board (mate, stalemate, threefold repetition, too little material)
  /// gets the rules' result instead; any other value than these four is
  /// written as "*".
  std::string result = "*";
};

/// A game: where it starts and the moves played from there, each legal in
/// the position before it.
struct PgnGame {
  PgnTags tags;
  ChessPosition start = ChessPosition::Initial();
  std::vector<ChessMove> moves;
};

/// Reads the first game of `text`: tag pairs (the seven above, and "FEN" as
/// the start; others are skipped), then the moves in SAN as players write
/// them (san.h). Move numbers, comments "{...}" and ";..." to the end of the
/// line, variations "(...)" at any depth, "$n" glosses and "%" escape lines
/// are skipped; the game ends at a result token or the end of the text. Every
/// move is checked on the position before it, and the game's rules apply in
/// full: after a position has occurred for the third time no move is legal.
/// A game whose end lies beyond the record (kLoadableMoveNumbers) is refused.
/// On an error `game` is left as it was.
std::optional<GameError> ReadPgn(std::string_view text, PgnGame& game);

/// The game as PGN: the seven-tag roster, "SetUp" "1" and "FEN" when the
/// start is not the initial position, a blank line, the movetext with move
/// numbers ("N..." first when Black begins) and the result, in lines of at
/// most 80 characters, ending with a newline. Moves that are not legal in
/// turn end the movetext there.
std::string WritePgn(const PgnGame& game);

/// "1-0", "0-1" or "1/2-1/2" when the game has ended by the rules in its last
/// position (mate; stalemate, a third occurrence of the squares, or neither
/// side able to mate), else nullopt.
std::optional<std::string> ResultByRules(const PgnGame& game);

/// The current line of the game's record, from its start to its end (not
/// only to the position shown after a take-back). Where the record has a
/// break (a position written between two moves, a turn skipped by switching
/// the side to move, a promotion to no piece SAN can name), the line that
/// reaches the end starts after the last break, from the position recorded
/// there. Without a recorded move the start is the position on the board.
PgnGame RecordedGame(const ChessGame& game, PgnTags tags = {});

/// ReadPgn, then ChessGame::LoadGame of its start and moves. On an error the
/// game is untouched. `tags`, when given, receives the game's tags.
std::optional<GameError> LoadPgn(ChessGame& game, std::string_view text, PgnTags* tags = nullptr);

}  // namespace zarbel
