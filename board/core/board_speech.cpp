/*
 * Builds the texts a screen reader speaks for the board: each square with what stands on it, a
 * position's pieces side by side, and one sentence for each move. Every text passes through Tr,
 * which tries the translator loaded by SetLanguage first and then the application's own
 * translators under the same context. MoveNarrator gathers a MoveFacts from the game's events.
 * LegalMove resets the facts, so it must come first for each move; the other events then add to
 * them before Facts is read and handed to MoveText.
 */
#include "board/core/board_speech.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "game/chess_game.h"
#include "game/chess_position.h"

namespace zarbel {

namespace {

// Every text lives in this one context, so that one translation file holds
// the board's words.
constexpr const char* kContext = "zarbel::BoardSpeech";

// Only 'A' to 'Z' count as White; any other character, a black piece or not, gives false.
bool IsWhiteLetter(char letter) {
  return letter >= 'A' && letter <= 'Z';
}

// Only upper-case letters are lowered, so 'Q' and 'q' both give 'q' and any other character comes
// back unchanged.
char Lower(char letter) {
  return IsWhiteLetter(letter) ? static_cast<char>(letter - 'A' + 'a') : letter;
}

QString SquareText(Square sq) {
  return QString::fromLatin1(SquareName(sq));
}

}  // namespace

// Loading the default locale's translation here means the texts are translated before any
// SetLanguage call.
BoardSpeech::BoardSpeech() {
  SetLanguage(QString());
}

BoardSpeech::~BoardSpeech() = default;

bool BoardSpeech::SetLanguage(const QString& language) {
  language_ = language;
  // The new translator stays in a local until it loads, so a failed load leaves no half-loaded
  // object in translator_.
  auto translator = std::make_unique<QTranslator>();
  const QLocale locale = language.isEmpty() ? QLocale() : QLocale(language);
  const bool english = locale.language() == QLocale::English || locale.language() == QLocale::C;
  // English and the C locale skip loading, because the source texts are already English.
  if (!english && translator->load(locale, QStringLiteral("zarbel_board"), QStringLiteral("_"),
                                   QStringLiteral(":/zarbelschach/i18n"))) {
    translator_ = std::move(translator);
    return true;
  }
  // No own translator remains, so Tr falls back to the application's translators. An empty
  // language still gives true, so a default locale without a shipped translation is not reported
  // as a failure.
  translator_.reset();
  return english || language.isEmpty();
}

// An empty result from the own translator means its file lacks that text, so the application-wide
// lookup gets a chance. If that finds nothing either, it returns the English source.
QString BoardSpeech::Tr(const char* source) const {
  if (translator_) {
    const QString text = translator_->translate(kContext, source);
    if (!text.isEmpty()) return text;
  }
  return QCoreApplication::translate(kContext, source);
}

QString BoardSpeech::BoardName() const {
  return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "Chess board"));
}

QString BoardSpeech::SideName(bool white) const {
  return white ? Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "White"))
               : Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "Black"));
}

// The kind without its colour; any letter that is not a piece gives an empty string.
QString BoardSpeech::KindName(char letter) const {
  switch (Lower(letter)) {
    case 'k':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "king"));
    case 'q':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "queen"));
    case 'r':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "rook"));
    case 'b':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "bishop"));
    case 'n':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "knight"));
    case 'p':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "pawn"));
    default:
      return QString();
  }
}

QString BoardSpeech::PieceName(char letter) const {
  // Whole phrases, not colour and kind joined: other languages inflect the
  // colour by the kind (German "weißer Bauer", "weiße Dame").
  switch (letter) {
    case 'K':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "white king"));
    case 'Q':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "white queen"));
    case 'R':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "white rook"));
    case 'B':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "white bishop"));
    case 'N':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "white knight"));
    case 'P':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "white pawn"));
    case 'k':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "black king"));
    case 'q':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "black queen"));
    case 'r':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "black rook"));
    case 'b':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "black bishop"));
    case 'n':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "black knight"));
    case 'p':
      return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "black pawn"));
    default:
      return QString();
  }
}

// Static, since file and rank names are not translated: file 1 gives "a" and file 8 gives "h";
// values outside 1 to 8 give an empty string.
QString BoardSpeech::FileName(int file) {
  if (file < 1 || file > 8) return QString();
  return QString(QChar::fromLatin1(static_cast<char>('a' + file - 1)));
}

QString BoardSpeech::RankName(int rank) {
  if (rank < 1 || rank > 8) return QString();
  return QString::number(rank);
}

// PieceName's empty result for a letter that is not a piece selects the "empty" wording: (e5, no
// piece) gives "e5, empty", and (e4, 'P') gives "e4, white pawn".
QString BoardSpeech::CellName(Square sq, char letter) const {
  const QString contents = PieceName(letter);
  if (contents.isEmpty()) {
    return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "%1, empty")).arg(SquareText(sq));
  }
  return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "%1, %2")).arg(SquareText(sq), contents);
}

// Only the kind is named, without a colour.
QString BoardSpeech::ChoiceCellName(Square sq, char letter) const {
  return Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "%1, promotion choice: %2"))
      .arg(SquareText(sq), KindName(letter));
}

QString BoardSpeech::PositionDescription(const ChessPosition& position) const {
  // Each side's pieces from the king down, each kind in the order of the
  // squares from a1 upwards.
  static constexpr const char* kOrder = "kqrbnp";
  QStringList sides;
  for (bool white : {true, false}) {
    QStringList pieces;
    for (const char* kind = kOrder; *kind != 0; ++kind) {
      // White's letters are the upper-case forms of kOrder, so 'q' becomes 'Q'.
      const char letter = white ? static_cast<char>(*kind - 'a' + 'A') : *kind;
      // Ranks outside and files inside, so the squares run a1, b1 … h1, a2: rooks on h1 and a8 are
      // listed "rook h1, rook a8".
      for (int rank = 1; rank <= 8; ++rank) {
        for (int file = 1; file <= 8; ++file) {
          const Square sq = SquareAt(file, rank);
          if (position.At(sq) == letter)
            pieces << KindName(letter) + QLatin1Char(' ') + SquareText(sq);
        }
      }
    }
    // A side with nothing on the board still gets its own sentence, "no pieces".
    const QString list = pieces.isEmpty()
                             ? Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "no pieces"))
                             : pieces.join(QStringLiteral(", "));
    sides << Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "%1: %2.")).arg(SideName(white), list);
  }
  sides << Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "%1 to move."))
               .arg(SideName(position.whiteToMove));
  return sides.join(QLatin1Char(' '));
}

// A castling wins over a capture, and a capture wins over a plain move; suffixes follow in a fixed
// order. With piece 'P' from e7, captured 'r' on d8, promotedTo 'Q' and check, the result is
// "White: pawn e7 takes rook d8, becomes queen, check".
QString BoardSpeech::MoveText(const MoveFacts& move) const {
  QString text;
  const QString side = SideName(move.white);
  if (move.castling == MoveFacts::kKingside) {
    text = Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "%1: castles kingside")).arg(side);
  } else if (move.castling == MoveFacts::kQueenside) {
    text = Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "%1: castles queenside")).arg(side);
  } else if (move.captured != 0) {
    text = Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "%1: %2 %3 takes %4 %5"))
               .arg(side, KindName(move.piece), SquareText(move.from), KindName(move.captured),
                    SquareText(move.to));
    if (move.enPassant) text += Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", ", en passant"));
  } else {
    text = Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", "%1: %2 %3 to %4"))
               .arg(side, KindName(move.piece), SquareText(move.from), SquareText(move.to));
  }
  if (move.promotedTo != 0) {
    text +=
        Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", ", becomes %1")).arg(KindName(move.promotedTo));
  }
  // When both are set, mate replaces check, so a mate is never also called a check.
  if (move.mate) {
    text += Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", ", checkmate"));
  } else if (move.check) {
    text += Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", ", check"));
  }
  if (move.stalemate) text += Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", ", stalemate"));
  if (move.repetition) {
    text += Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", ", draw by threefold repetition"));
  }
  if (move.noMaterial) {
    text += Tr(QT_TRANSLATE_NOOP("zarbel::BoardSpeech", ", draw for lack of mating material"));
  }
  return text;
}

// Resetting everything here keeps facts from the previous move out of this one; the other events
// only add to what this leaves.
void MoveNarrator::LegalMove(const ChessGame& game, Square from, Square to) {
  facts_ = MoveFacts{};
  facts_.from = from;
  facts_.to = to;
  // The piece stands on its new square and the turn has passed; the
  // en-passant square is still the one the move was made against.
  facts_.piece = game.PieceAt(to);
  facts_.white = IsWhiteLetter(facts_.piece);
  // An en-passant capture needs a pawn that changes file onto the en-passant square, e.g. e5 to d6
  // with d6 as that square.
  facts_.enPassant =
      Lower(facts_.piece) == 'p' && to == game.EnPassant() && FileOf(from) != FileOf(to);
}

void MoveNarrator::Castle(Square to) {
  // File 7, counting from 1 as SquareAt does, is the king's g-file target; any other target counts
  // as queenside.
  facts_.castling = FileOf(to) == 7 ? MoveFacts::kKingside : MoveFacts::kQueenside;
}

}  // namespace zarbel
