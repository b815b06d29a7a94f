// The board in words, for screen readers: the name of each square with what
// stands on it, the position and whose turn it is, and one sentence for each
// move. The texts are translated with Qt Linguist (English and German are
// shipped with the board).
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

#include <zarbelschach/square.h>

namespace zarbel {

class ChessGame;
class ChessPosition;

/// What one move did, gathered from the game's events in their order.
struct MoveFacts {
  bool white = true;    // the side that moved
  char piece = kBlank;  // the letter of the piece moved, before a promotion
  Square from = Square::None;
  Square to = Square::None;
  char captured = 0;  // the letter of the piece taken; 0 for none
  bool enPassant = false;
  enum Castling { kNoCastling, kKingside, kQueenside } castling = kNoCastling;
  char promotedTo = 0;  // the letter the pawn became; 0 for none
  bool check = false;
  bool mate = false;
  bool stalemate = false;
  bool repetition = false;
  bool noMaterial = false;
};

/// The texts in one language.
class BoardSpeech {
 public:
  BoardSpeech();
  ~BoardSpeech();

  /// "de", "en" or another language the board ships; empty: the language
  /// of the default QLocale. A language without a shipped translation
  /// speaks English (or what the application's own translators give).
  /// False when a named language other than English has no translation.
  bool SetLanguage(const QString& language);
  QString Language() const { return language_; }

  /// "Chess board".
  QString BoardName() const;
  /// "e4, white pawn"; "e5, empty".
  QString CellName(Square sq, char letter) const;
  /// "e8, promotion choice: queen": a square covered by the promotion choice.
  QString ChoiceCellName(Square sq, char letter) const;
  /// "White: king e1, queen d1, ... Black: ... White to move."
  QString PositionDescription(const ChessPosition& position) const;
  /// "Black: knight g8 to f6, check".
  QString MoveText(const MoveFacts& move) const;
  /// "white pawn".
  QString PieceName(char letter) const;
  /// "a" .. "h", "1" .. "8": the names of files and ranks.
  static QString FileName(int file);
  static QString RankName(int rank);

 private:
  /// The text in the board's language.
  QString Tr(const char* source) const;
  QString KindName(char letter) const;
  QString SideName(bool white) const;

  QString language_;
  std::unique_ptr<QTranslator> translator_;
};

/// Gathers the facts of one move from the game's events, which the front
/// end hands on as its game listener receives them.
class MoveNarrator {
 public:
  void LegalMove(const ChessGame& game, Square from, Square to);
  void Capture(char piece) { facts_.captured = piece; }
  void Promotion(char piece) { facts_.promotedTo = piece; }
  void Castle(Square to);
  void Check() { facts_.check = true; }
  void Mate() { facts_.mate = true; }
  void StaleMate() { facts_.stalemate = true; }
  void ThreefoldPosition() { facts_.repetition = true; }
  void NoMatingMaterial() { facts_.noMaterial = true; }
  /// The move is complete: its facts.
  const MoveFacts& Facts() const { return facts_; }

 private:
  MoveFacts facts_;
};

}  // namespace zarbel
