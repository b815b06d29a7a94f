/*
 * Splits PGN text into tokens, and checks, converts and shortens UTF-8 text for the reader and its
 * error messages. Next first passes over blanks and comments, then picks a token kind by the first
 * character it meets. When a token goes wrong, ReadBadRest stretches it to the next delimiter as a
 * Bad token. The field last_ holds the kind of the previous token, so that a run of periods
 * standing alone counts as a move number only right after one. Utf8Length decodes one sequence and
 * is shared by IsValidUtf8, ShownText and the branch for unknown characters.
 */
#include "game/pgn_lexer.h"

namespace zarbel {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// What may follow the first character of a symbol (a move, a move number or
// a result), as the standard lists it.
bool IsSymbolContinuation(char c) {
  return IsAsciiLetterOrDigit(c) || c == '_' || c == '+' || c == '#' || c == '=' || c == ':' ||
         c == '-' || c == '/';
}

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool IsResultText(std::string_view text) {
  return text == "1-0" || text == "0-1" || text == "1/2-1/2" || text == "*";
}

bool IsSuffix(std::string_view text) {
  return text == "!" || text == "?" || text == "!!" || text == "??" || text == "!?" || text == "?!";
}

// Length of the UTF-8 sequence at `i`, or 0 when it is broken there.
std::size_t Utf8Length(std::string_view bytes, std::size_t i) {
  // The bytes are read as unsigned so that tests against 0x80 and above work where char is signed.
  const auto byte = [&bytes](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char first = byte(i);
  if (first < 0x80) return 1;
  std::size_t length = 0;
  unsigned int code = 0;
  // 0xC0 and 0xC1 are not accepted as lead bytes, since they could only start overlong forms. For
  // example, 0xC3 0xA9 decodes to (0x03 << 6) | 0x29 = 0xE9.
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    code = first & 0x1Fu;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    code = first & 0x0Fu;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    code = first & 0x07u;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the bytes counts as broken, so the continuation bytes are
  // never read out of range.
  if (i + length > bytes.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte(i + k) & 0x3Fu);
  }
  // No overlong forms, no surrogates, nothing beyond U+10FFFF.
  if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000)) return 0;
  if (code >= 0xD800 && code <= 0xDFFF) return 0;
  if (code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Runs of ASCII, by far the most of any PGN text, are passed quickly.
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = Utf8Length(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string PgnTextAsUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string text;
  // Each byte of 0x80 or above turns into two bytes, so the extra eighth is only a guess at how
  // many there are.
  text.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      // A Latin-1 byte has the same value as its code point, and every such value is below 0x800,
      // so two bytes always hold it. For example, 0xE9 becomes 0xC3 0xA9.
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

std::string ShownText(std::string_view text, std::size_t limit) {
  std::string shown;
  std::size_t characters = 0;
  std::size_t i = 0;
  // The limit counts characters, not bytes. A broken byte counts as one character.
  while (i < text.size() && characters < limit) {
    const std::size_t length = Utf8Length(text, i);
    const auto first = static_cast<unsigned char>(text[i]);
    if (length == 0) {
      shown += '?';
      ++i;
    } else if (length == 1) {
      shown += (first >= 0x20 && first < 0x7f) ? text[i] : '?';
      ++i;
    } else {
      // U+0080..U+009F are control characters too.
      const bool control = first == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
      shown += control ? std::string("?") : std::string(text.substr(i, length));
      i += length;
    }
    ++characters;
  }
  // The ellipsis is added only when the limit stopped the loop before the end of the text.
  if (i < text.size()) shown += "...";
  return shown;
}

PgnLexer::PgnLexer(std::string_view text, std::size_t begin, int line)
    : text_(text), pos_(begin < text.size() ? begin : text.size()), line_(line) {}

void PgnLexer::Advance() {
  // The caller must not be at the end. Every step of pos_ goes through here so that line_ stays
  // right.
  if (text_[pos_] == '\n') ++line_;
  ++pos_;
}

bool PgnLexer::AtDelimiter() const {
  if (AtEnd()) return true;
  const char c = Peek();
  return IsBlank(c) || c == '{' || c == '}' || c == '(' || c == ')' || c == ';' || c == '[' ||
         c == ']' || c == '$' || c == '"';
}

// A "%" opens an escape line only as the first character of a line, whereas ";" opens a comment
// anywhere.
bool PgnLexer::SkipBlanksAndComments(int& openedAt) {
  while (!AtEnd()) {
    const char c = Peek();
    if (IsBlank(c)) {
      Advance();
    } else if ((c == '%' && (pos_ == 0 || text_[pos_ - 1] == '\n')) || c == ';') {
      while (!AtEnd() && Peek() != '\n') Advance();
    } else if (c == '{') {
      // The line of the "{" is recorded so that an unclosed comment is reported where it began,
      // not at the end of the text.
      openedAt = line_;
      while (!AtEnd() && Peek() != '}') Advance();
      if (AtEnd()) return false;
      Advance();
    } else {
      break;
    }
  }
  return true;
}

void PgnLexer::ReadBadRest(PgnToken& token) {
  // token.begin stays as it was, so the Bad text covers the whole run from the token's start.
  token.kind = PgnTokenKind::Bad;
  while (!AtDelimiter()) Advance();
  token.text = text_.substr(token.begin, pos_ - token.begin);
}

void PgnLexer::ReadTagPair(PgnToken& token) {
  // The lambda leaves the lexer at the next newline or "[", so one bad tag pair does not swallow
  // the tag pairs after it.
  auto fail = [this, &token](const char* problem) {
    token.kind = PgnTokenKind::BadTagPair;
    token.problem = problem;
    // Go on from the next line or the next "[", where the next tag pair or
    // the moves begin.
    while (!AtEnd() && Peek() != '\n' && Peek() != '[') Advance();
    token.text = text_.substr(token.begin, pos_ - token.begin);
  };
  Advance();  // "["
  while (!AtEnd() && IsBlank(Peek())) Advance();
  // A name is a symbol: a letter or digit, then letters, digits and "_".
  while (!AtEnd() && (IsAsciiLetterOrDigit(Peek()) || (Peek() == '_' && !token.name.empty()))) {
    // Only the first character of the name has to be a letter or digit; "_" is taken once the name
    // has begun.
    token.name += Peek();
    Advance();
  }
  while (!AtEnd() && IsBlank(Peek())) Advance();
  if (token.name.empty() || AtEnd() || Peek() != '"') {
    return fail("a tag pair must be [Name \"value\"]");
  }
  Advance();
  while (!AtEnd() && Peek() != '"' && Peek() != '\n') {
    // A backslash is dropped and the character after it is kept, so \" does not close the value. A
    // backslash right before a newline is kept, and the value then ends as never closed.
    if (Peek() == '\\' && pos_ + 1 < text_.size() && text_[pos_ + 1] != '\n') Advance();
    token.value += Peek();
    Advance();
  }
  if (AtEnd() || Peek() != '"') return fail("a tag value is never closed");
  Advance();
  while (!AtEnd() && IsBlank(Peek())) Advance();
  if (AtEnd() || Peek() != ']') return fail("a tag pair must end with ]");
  Advance();
  token.kind = PgnTokenKind::TagPair;
  token.text = text_.substr(token.begin, pos_ - token.begin);
}

PgnToken PgnLexer::Next() {
  PgnToken token;
  // This is only a default; SkipBlanksAndComments overwrites it when it meets a "{".
  int openedAt = line_;
  if (!SkipBlanksAndComments(openedAt)) {
    token.kind = PgnTokenKind::OpenComment;
    token.line = openedAt;
    token.begin = pos_;
    // last_ is set on every return, End and OpenComment included.
    last_ = token.kind;
    return token;
  }
  token.begin = pos_;
  token.line = line_;
  if (AtEnd()) {
    token.kind = PgnTokenKind::End;
    last_ = token.kind;
    return token;
  }
  const char c = Peek();
  if (c == '[') {
    ReadTagPair(token);
  } else if (c == '(' || c == ')') {
    Advance();
    token.kind = c == '(' ? PgnTokenKind::OpenVariation : PgnTokenKind::CloseVariation;
    token.text = text_.substr(token.begin, 1);
  } else if (c == '$') {
    Advance();
    std::size_t digits = 0;
    while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
      Advance();
      ++digits;
    }
    token.text = text_.substr(token.begin, pos_ - token.begin);
    token.kind = PgnTokenKind::Nag;
    // A lone "$", or digits followed by something that is not a delimiter, as in "$12a", becomes
    // Bad.
    if (digits == 0 || !AtDelimiter()) ReadBadRest(token);
  } else if (c == '*') {
    Advance();
    token.text = text_.substr(token.begin, 1);
    token.kind = PgnTokenKind::Result;
    if (!AtDelimiter()) ReadBadRest(token);
  } else if (c == '.') {
    while (!AtEnd() && Peek() == '.') Advance();
    token.text = text_.substr(token.begin, pos_ - token.begin);
    token.kind = PgnTokenKind::MoveNumber;
    // Periods of their own only follow a move number: "12. ... Nf6".
    if (last_ != PgnTokenKind::MoveNumber) ReadBadRest(token);
  } else if (IsAsciiLetterOrDigit(c)) {
    while (!AtEnd() && IsSymbolContinuation(Peek())) Advance();
    const std::string_view symbol = text_.substr(token.begin, pos_ - token.begin);
    // "1-0" contains "-", so it fails this test and reaches the result check below.
    if (IsDigits(symbol)) {
      token.kind = PgnTokenKind::MoveNumber;
      // In "12.e4" the periods end the number and "e4" comes out on the next call. "12e4" has no
      // periods and is all one symbol, so it is not digits and is read as a move.
      const bool periods = !AtEnd() && Peek() == '.';
      while (!AtEnd() && Peek() == '.') Advance();
      token.text = text_.substr(token.begin, pos_ - token.begin);
      // "12.e4": the move may follow the periods at once.
      if (!periods && !AtDelimiter()) ReadBadRest(token);
    } else if (IsResultText(symbol) && AtDelimiter()) {
      token.kind = PgnTokenKind::Result;
      token.text = symbol;
    } else {
      token.kind = PgnTokenKind::Move;
      token.move = symbol;
      // Only "!" and "?" can follow the symbol here. For example, "Nf3!!!" has the suffix "!!!",
      // which is none of the six, so the whole of "Nf3!!!" becomes Bad.
      const std::size_t suffixBegin = pos_;
      while (!AtEnd() && (Peek() == '!' || Peek() == '?')) Advance();
      const std::string_view suffix = text_.substr(suffixBegin, pos_ - suffixBegin);
      token.text = text_.substr(token.begin, pos_ - token.begin);
      if ((!suffix.empty() && !IsSuffix(suffix)) || !AtDelimiter()) ReadBadRest(token);
    }
  } else {
    // Anything else is no token of PGN: "!", "€", a stray "}" or a byte of
    // control. It runs to the next blank or delimiter, at least one character
    // (a whole UTF-8 sequence) long.
    const std::size_t length = Utf8Length(text_, pos_);
    for (std::size_t k = 0; k < (length == 0 ? 1 : length) && !AtEnd(); ++k) Advance();
    ReadBadRest(token);
  }
  last_ = token.kind;
  return token;
}

}  // namespace zarbel
