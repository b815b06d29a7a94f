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
#include "game/pgn_tags.h"

namespace zarbel {

/// A game: where it starts and the moves played from there, each legal in
/// the position before it.
struct PgnGame {
  PgnTags tags;
  ChessPosition start = ChessPosition::Initial();
  /// The start's half-move clock and move number, as its FEN gives them.
  MoveCounters counters;
  std::vector<ChessMove> moves;
};

/// Reads the first game of `text` (UTF-8 when it is valid UTF-8, else
/// Latin-1): tag pairs (all of them, in order; "FEN" gives the start and its
/// counters, and must be a position that can arise, see ParsePlayableFen),
/// then the moves in SAN as players write them (san.h), each with at most
/// one of the suffixes "!", "?", "!!", "??", "!?" and "?!". Move numbers,
/// comments "{...}" and ";..." to the end of the line, variations "(...)" at
/// any depth, NAGs ("$" and digits) and "%" escape lines are passed over;
/// any other token is an error that names it. The game ends at a result
/// token, at a tag pair after the moves (the next game's), or at the end of
/// the text. Every move is checked on the position before it; the
/// repetition rule refuses no move (records go on after an unclaimed
/// repetition), and a game may be as long as memory allows. Non-ASCII text
/// in tags and comments is kept (as UTF-8). On an error `game` is left as it
/// was.
std::optional<GameError> ReadPgn(std::string_view text, PgnGame& game);

/// The game as PGN: the seven-tag roster, "SetUp" "1" and "FEN" when the
/// start is not the initial position with the counters "0 1", the other
/// tags in their order, a blank line, the movetext numbered from the start's
/// move number ("N..." first when Black begins) and the result, in lines of
/// at most 80 characters, ending with a newline. Moves that are not legal in
/// turn end the movetext there.
std::string WritePgn(const PgnGame& game);

/// The result WritePgn writes: the rules' result when the game has ended
/// on the board, else the Result tag when it is one of the four results,
/// else "*".
std::string WrittenResult(const PgnGame& game);

/// "1-0", "0-1" or "1/2-1/2" when the game has ended by the rules in its last
/// position (mate; stalemate, a third occurrence of the squares, or neither
/// side able to mate), else nullopt.
std::optional<std::string> ResultByRules(const PgnGame& game);

/// The current line of the game's record, from its start to its end (not
/// only to the position shown after a take-back), with the start's counters
/// and the game's tags (ChessGame::Tags) or `tags`. Where the record has a
/// break (a position written between two moves, a turn skipped by switching
/// the side to move, a promotion to no piece SAN can name), the line that
/// reaches the end starts after the last break, from the position recorded
/// there. Without a recorded move the start is the position on the board.
PgnGame RecordedGame(const ChessGame& game);
PgnGame RecordedGame(const ChessGame& game, PgnTags tags);

/// ReadPgn, then ChessGame::LoadGame of its start, moves and counters, and
/// ChessGame::SetTags of its tags. On an error the game is untouched. `tags`,
/// when given, receives the game's tags.
std::optional<GameError> LoadPgn(ChessGame& game, std::string_view text, PgnTags* tags = nullptr);

/// A text of any number of games, as a PGN file holds them: counted and
/// listed by a single pass over the text that reads tag pairs but no moves,
/// so that large files open quickly; a game is read only when asked for.
/// Games are told apart by their tag pairs and result tokens: a tag pair
/// after moves, or anything after a result, begins the next game.
class PgnGames {
 public:
  /// Indexes the text (UTF-8 when valid, else Latin-1).
  explicit PgnGames(std::string_view text);

  /// The number of games; 0 for a text with nothing but blanks and comments.
  std::size_t Count() const { return games_.size(); }
  /// The tags of game `index` (from 0) as its tag pairs give them, with the
  /// result of its result token where it has one (read from the text when
  /// asked for: the index itself keeps only where each game lies). The
  /// tags of a new game for an index beyond the games.
  PgnTags Tags(std::size_t index) const;
  /// ReadPgn of game `index`. Errors of a tag pair or comment name the line
  /// in the whole text.
  std::optional<GameError> Read(std::size_t index, PgnGame& game) const;
  /// LoadPgn of game `index`.
  std::optional<GameError> Load(std::size_t index, ChessGame& game, PgnTags* tags = nullptr) const;
  /// The text of game `index` (UTF-8).
  std::string_view GameText(std::size_t index) const;

 private:
  struct Entry {
    std::size_t begin = 0;
    std::size_t end = 0;
    int line = 1;
    /// The game's result token, as an index into the four results; -1 for
    /// a game without one.
    int result = -1;
  };
  std::string text_;
  std::vector<Entry> games_;
};

}  // namespace zarbel
