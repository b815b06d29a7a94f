// The tokens of PGN text, as the PGN standard defines them, for the reader
// of one game and for the index of a text of many. Blanks, comments ("{...}"
// and ";..." to the end of the line) and "%" escape lines are passed over;
// everything else comes out as a token, and what is no token of PGN comes
// out as a bad token that names itself. The text is UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zarbel {

enum class PgnTokenKind {
  End,             // the end of the text (or of the part being read)
  TagPair,         // [Name "value"]: `name` and `value` (escapes undone)
  BadTagPair,      // a "[" that begins no well-formed tag pair; `problem` says why
  OpenComment,     // a "{" that is never closed
  OpenVariation,   // (
  CloseVariation,  // )
  Nag,             // $ and digits
  MoveNumber,      // digits with or without periods ("12", "12.", "12..."), or
                   // periods right after one ("12. ...")
  Move,            // a SAN symbol, `move` without its suffix (one of ! ? !! ?? !? ?!)
  Result,          // 1-0, 0-1, 1/2-1/2 or *
  Bad,             // anything else, up to the next blank or delimiter
};

struct PgnToken {
  PgnTokenKind kind = PgnTokenKind::End;
  /// The token as written.
  std::string_view text;
  /// The move without its suffix annotation (Move only).
  std::string_view move;
  /// Tag pairs only.
  std::string name;
  std::string value;
  /// Why a tag pair is bad (BadTagPair only).
  std::string problem;
  /// Where the token begins: offset in the text, and line (from 1).
  std::size_t begin = 0;
  int line = 1;
};

class PgnLexer {
 public:
  /// Reads `text` from offset `begin`, which lies on line `line`.
  explicit PgnLexer(std::string_view text, std::size_t begin = 0, int line = 1);

  /// The next token. After End, End again.
  PgnToken Next();
  /// Where the lexer stands: the offset just after the last token.
  std::size_t Offset() const { return pos_; }
  int Line() const { return line_; }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return text_[pos_]; }
  void Advance();
  /// Passes over blanks, comments and escape lines; false at a comment that
  /// is never closed (the lexer then stands at the end, `openedAt` its line).
  bool SkipBlanksAndComments(int& openedAt);
  void ReadTagPair(PgnToken& token);
  /// Extends a token that has gone wrong to the next blank or delimiter.
  void ReadBadRest(PgnToken& token);
  bool AtDelimiter() const;

  std::string_view text_;
  std::size_t pos_;
  int line_;
  PgnTokenKind last_ = PgnTokenKind::End;
};

/// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

/// The text as UTF-8: itself when it is valid UTF-8, else read as Latin-1
/// (every byte one character) and written as UTF-8.
std::string PgnTextAsUtf8(std::string_view bytes);

/// Outside text as an error shows it: at most `limit` characters, control
/// characters and broken UTF-8 as "?", "..." where it was cut; other
/// characters, non-ASCII ones too, as they are.
std::string ShownText(std::string_view text, std::size_t limit = 24);

}  // namespace zarbel
