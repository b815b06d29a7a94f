// The item's properties and operations, forwarded to its parts; each setter
// tells its notification only when the value really changed.
#include <QDebug>
#include <QQmlFile>
#include <algorithm>

#include "board/core/game_text.h"
#include "quick/chess_board_item.h"
#include "quick/chess_board_item_p.h"

namespace zarbel {

namespace {

// A picture named by a local file or resource URL; a null image for an
// empty URL, another scheme or a file that is no picture.
QImage PictureAt(const QUrl& source) {
  if (source.isEmpty()) return {};
  const QString path = QQmlFile::urlToLocalFileOrQrc(source);
  if (path.isEmpty()) return {};
  return QImage(path);
}

constexpr int kMaxSlideDuration = 5000;

// The board square of number 1..64; None for every other number (ToSquare
// alone would wrap numbers above 255 onto the board).
Square BoardSquare(int number) {
  return number >= 1 && number <= 64 ? ToSquare(number) : Square::None;
}

}  // namespace

// ---- The game.

QString ChessBoardItem::fen() const {
  return FenOf(d->game);
}

void ChessBoardItem::setFen(const QString& text) {
  // Writing back the position shown keeps the game (a binding may do so).
  if (text == fen()) return;
  loadFen(text);
}

bool ChessBoardItem::whiteToMove() const {
  return d->game.WhiteToMove();
}

void ChessBoardItem::setWhiteToMove(bool white) {
  d->FinishGlide();
  d->game.SetWhiteToMove(white);
  d->ResumeThinking();
  d->NotifyGameChanges();
}

int ChessBoardItem::currentMove() const {
  return d->game.CurrentMove();
}

QAbstractItemModel* ChessBoardItem::moves() const {
  return &d->moves;
}

QString ChessBoardItem::lastError() const {
  return d->lastError;
}

// ---- The computer.

bool ChessBoardItem::computerPlaysWhite() const {
  return d->engine.ComputerPlaysWhite();
}

void ChessBoardItem::setComputerPlaysWhite(bool value) {
  if (value == computerPlaysWhite()) return;
  d->engine.SetComputerPlaysWhite(value);
  Q_EMIT computerPlaysWhiteChanged(value);
  d->NotifyGameChanges();
}

bool ChessBoardItem::computerPlaysBlack() const {
  return d->engine.ComputerPlaysBlack();
}

void ChessBoardItem::setComputerPlaysBlack(bool value) {
  if (value == computerPlaysBlack()) return;
  d->engine.SetComputerPlaysBlack(value);
  Q_EMIT computerPlaysBlackChanged(value);
  d->NotifyGameChanges();
}

int ChessBoardItem::searchDepth() const {
  return d->engine.SearchDepth();
}

void ChessBoardItem::setSearchDepth(int depth) {
  const int before = searchDepth();
  d->engine.SetSearchDepth(depth);
  if (searchDepth() != before) Q_EMIT searchDepthChanged(searchDepth());
}

bool ChessBoardItem::thinking() const {
  return d->engine.Thinking();
}

// ---- Looks.

bool ChessBoardItem::whiteOnTop() const {
  return d->geometry.WhiteOnTop();
}

void ChessBoardItem::setWhiteOnTop(bool value) {
  if (value == whiteOnTop()) return;
  d->FinishGlide();
  d->CancelDrag();
  d->geometry.SetWhiteOnTop(value);
  d->Layout();
  Q_EMIT whiteOnTopChanged(value);
}

int ChessBoardItem::pieceSet() const {
  return static_cast<int>(d->pieces.StandardSize());
}

void ChessBoardItem::setPieceSet(int set) {
  if (set < Size16 || set > SizeOrvan40 || set == pieceSet()) return;
  d->FinishGlide();
  d->CancelDrag();
  d->pieces.SetStandardSize(static_cast<StandardSet>(set));
  d->Layout();
  Q_EMIT pieceSetChanged(set);
}

QUrl ChessBoardItem::customPieceSet() const {
  return d->customPieceSet;
}

void ChessBoardItem::setCustomPieceSet(const QUrl& source) {
  if (source == d->customPieceSet) return;
  const QImage picture = PictureAt(source);
  // A set that cannot be read or has the wrong proportions is refused.
  if (!source.isEmpty() && !PieceSets::IsValidPieceSet(picture)) return;
  d->FinishGlide();
  d->CancelDrag();
  if (!d->pieces.SetCustomPieceSet(picture)) return;
  d->customPieceSet = source;
  d->Layout();
  Q_EMIT customPieceSetChanged();
}

QColor ChessBoardItem::lightSquareColor() const {
  return d->painter.SquareColorLight().ToQColor();
}

void ChessBoardItem::setLightSquareColor(const QColor& color) {
  const TColor value = TColor::FromQColor(color);
  if (value == d->painter.SquareColorLight()) return;
  d->painter.SetSquareColorLight(value);
  d->Repaint();
  Q_EMIT lightSquareColorChanged();
}

QColor ChessBoardItem::darkSquareColor() const {
  return d->painter.SquareColorDark().ToQColor();
}

void ChessBoardItem::setDarkSquareColor(const QColor& color) {
  const TColor value = TColor::FromQColor(color);
  if (value == d->painter.SquareColorDark()) return;
  d->painter.SetSquareColorDark(value);
  d->Repaint();
  Q_EMIT darkSquareColorChanged();
}

QColor ChessBoardItem::borderColor() const {
  return d->painter.BorderColor().ToQColor();
}

void ChessBoardItem::setBorderColor(const QColor& color) {
  const TColor value = TColor::FromQColor(color);
  if (value == d->painter.BorderColor()) return;
  d->painter.SetBorderColor(value);
  d->Repaint();
  Q_EMIT borderColorChanged();
}

QUrl ChessBoardItem::lightSquareImage() const {
  return d->lightSquareImage;
}

void ChessBoardItem::setLightSquareImage(const QUrl& source) {
  if (source == d->lightSquareImage) return;
  d->lightSquareImage = source;
  d->painter.SetSquareLight(PictureAt(source));
  d->Repaint();
  Q_EMIT lightSquareImageChanged();
}

QUrl ChessBoardItem::darkSquareImage() const {
  return d->darkSquareImage;
}

void ChessBoardItem::setDarkSquareImage(const QUrl& source) {
  if (source == d->darkSquareImage) return;
  d->darkSquareImage = source;
  d->painter.SetSquareDark(PictureAt(source));
  d->Repaint();
  Q_EMIT darkSquareImageChanged();
}

QUrl ChessBoardItem::borderImage() const {
  return d->borderImage;
}

void ChessBoardItem::setBorderImage(const QUrl& source) {
  if (source == d->borderImage) return;
  d->borderImage = source;
  d->painter.SetBorderBitmap(PictureAt(source));
  d->Repaint();
  Q_EMIT borderImageChanged();
}

int ChessBoardItem::displayCoords() const {
  return d->painter.DisplayCoords().Bits();
}

void ChessBoardItem::setDisplayCoords(int sides) {
  const CoordSet value(static_cast<std::uint8_t>(sides & AllSides));
  if (value == d->painter.DisplayCoords()) return;
  d->painter.SetDisplayCoords(value);
  d->Repaint();
  Q_EMIT displayCoordsChanged(displayCoords());
}

bool ChessBoardItem::boardLines() const {
  return d->painter.BoardLines();
}

void ChessBoardItem::setBoardLines(bool value) {
  if (value == boardLines()) return;
  d->painter.SetBoardLines(value);
  d->Repaint();
  Q_EMIT boardLinesChanged(value);
}

// ---- Motion.

bool ChessBoardItem::animateMoves() const {
  return d->animateMoves;
}

void ChessBoardItem::setAnimateMoves(bool value) {
  if (value == d->animateMoves) return;
  d->animateMoves = value;
  if (!value) d->FinishGlide();
  Q_EMIT animateMovesChanged(value);
}

int ChessBoardItem::slideDuration() const {
  return d->slideDuration;
}

void ChessBoardItem::setSlideDuration(int ms) {
  const int value = std::clamp(ms, 0, kMaxSlideDuration);
  if (value == d->slideDuration) return;
  d->slideDuration = value;
  Q_EMIT slideDurationChanged(value);
}

bool ChessBoardItem::sliding() const {
  return !d->glide.backdrop.isNull();
}

// ---- Size.

bool ChessBoardItem::fitToItem() const {
  return d->fitToItem;
}

void ChessBoardItem::setFitToItem(bool value) {
  if (value == d->fitToItem) return;
  d->fitToItem = value;
  d->geometry.SetFitToWidget(value);
  d->FinishGlide();
  d->CancelDrag();
  d->Layout();
  Q_EMIT fitToItemChanged(value);
}

int ChessBoardItem::sizeOfSquare() const {
  return d->geometry.SizeOfSquare();
}

void ChessBoardItem::setSizeOfSquare(int value) {
  const int size = std::clamp(value, 0, BoardGeometry::kMaxExtent / 8);
  if (size == d->geometry.SizeOfSquare() && size == d->geometry.NaturalSquare()) return;
  d->FinishGlide();
  d->CancelDrag();
  // With fitToItem this is the size asked for; Layout tells what it became.
  d->geometry.SetSizeOfSquare(size);
  d->Layout();
}

int ChessBoardItem::sizeOfBorder() const {
  return d->geometry.SizeOfBorder();
}

void ChessBoardItem::setSizeOfBorder(int value) {
  const int size = std::clamp(value, 0, BoardGeometry::kMaxExtent / 4);
  if (size == sizeOfBorder()) return;
  d->FinishGlide();
  d->CancelDrag();
  d->geometry.SetSizeOfBorder(size);
  d->Layout();
  Q_EMIT sizeOfBorderChanged(size);
}

// ---- A board at any size.

bool ChessBoardItem::scalePieces() const {
  return d->pieces.ScaleToSquares();
}

void ChessBoardItem::setScalePieces(bool value) {
  if (value == scalePieces()) return;
  d->FinishGlide();
  d->CancelDrag();
  d->pieces.SetScaleToSquares(value);
  d->Layout();
  Q_EMIT scalePiecesChanged(value);
}

bool ChessBoardItem::scaleFrame() const {
  return d->geometry.ScaleFrame();
}

void ChessBoardItem::setScaleFrame(bool value) {
  if (value == scaleFrame()) return;
  d->FinishGlide();
  d->CancelDrag();
  d->geometry.SetScaleFrame(value);
  d->Layout();
  Q_EMIT scaleFrameChanged(value);
}

QUrl ChessBoardItem::pieceSetFolder() const {
  return d->pieceSetFolder;
}

void ChessBoardItem::setPieceSetFolder(const QUrl& folder) {
  if (folder == d->pieceSetFolder) return;
  loadPieceSetFolder(folder);
}

bool ChessBoardItem::loadPieceSetFolder(const QUrl& folder) {
  QString path;
  QString error;
  if (!folder.isEmpty()) {
    path = QQmlFile::urlToLocalFileOrQrc(folder);
    if (path.isEmpty()) {
      error = QStringLiteral("the piece set folder %1 is neither a local folder nor a resource")
                  .arg(folder.toString());
    }
  }
  // The set in force stays when the folder fails; the error says why.
  const bool loaded = error.isEmpty() && d->pieces.SetSvgFolder(path, &error);
  if (!loaded) {
    qWarning().noquote() << "ChessBoard: piece set refused:" << error;
    d->SetLastError(error);
    return false;
  }
  d->SetLastError({});
  d->FinishGlide();
  d->CancelDrag();
  d->Layout();
  if (folder != d->pieceSetFolder) {
    d->pieceSetFolder = folder;
    Q_EMIT pieceSetFolderChanged();
  }
  return true;
}

// ---- Operations.

void ChessBoardItem::newGame() {
  d->FinishGlide();
  d->CancelDrag();
  d->game.NewGame();
  d->ResumeThinking();
  d->SetLastError({});
  d->NotifyGameChanges();
}

bool ChessBoardItem::takeBack() {
  d->FinishGlide();
  d->CancelDrag();
  const bool done = d->game.TakeBackMove();
  d->ResumeThinking();
  d->NotifyGameChanges();
  return done;
}

bool ChessBoardItem::goToMove(int moveNumber, bool white) {
  d->FinishGlide();
  d->CancelDrag();
  const bool done = d->game.GoToMove(moveNumber, white);
  d->NotifyGameChanges();
  return done;
}

bool ChessBoardItem::makeMove(int from, int to) {
  const Square a = BoardSquare(from);
  const Square b = BoardSquare(to);
  if (!IsBoardSquare(a) || !IsBoardSquare(b) || !d->game.IsLegalMove(a, b)) return false;
  d->CancelDrag();
  return d->game.MakeMove(a, b);
}

bool ChessBoardItem::isLegalMove(int from, int to) const {
  const Square a = BoardSquare(from);
  const Square b = BoardSquare(to);
  return IsBoardSquare(a) && IsBoardSquare(b) && d->game.IsLegalMove(a, b);
}

bool ChessBoardItem::loadFen(const QString& text) {
  d->FinishGlide();
  d->CancelDrag();
  QString error;
  const bool done = LoadFenInto(d->game, text, &error);
  d->SetLastError(error);
  if (done) d->ResumeThinking();
  d->NotifyGameChanges();
  return done;
}

QString ChessBoardItem::pgn() const {
  return PgnOf(d->game);
}

bool ChessBoardItem::loadPgn(const QString& text) {
  d->FinishGlide();
  d->CancelDrag();
  QString error;
  const bool done = LoadPgnInto(d->game, text, &error);
  d->SetLastError(error);
  if (done) d->ResumeThinking();
  d->NotifyGameChanges();
  return done;
}

QStringList ChessBoardItem::sanMoves() const {
  return SanMovesOf(d->game);
}

QString ChessBoardItem::pieceAt(int square) const {
  const Square sq = BoardSquare(square);
  if (!IsBoardSquare(sq) || d->game.PieceAt(sq) == kBlank) return {};
  return QString(QChar::fromLatin1(d->game.PieceAt(sq)));
}

int ChessBoardItem::squareAt(qreal x, qreal y) const {
  return SquareNumber(d->SquareUnder(QPointF(x, y)));
}

QPointF ChessBoardItem::squareCenter(int square) const {
  const Square sq = BoardSquare(square);
  if (!IsBoardSquare(sq)) return {};
  const qreal half = d->geometry.SizeOfSquare() / 2.0;
  return QPointF(d->geometry.SquareToPixel(sq)) + QPointF(half, half);
}

QString ChessBoardItem::squareName(int square) {
  const Square sq = BoardSquare(square);
  if (!IsBoardSquare(sq)) return {};
  return QString::fromLatin1(SquareName(sq));
}

int ChessBoardItem::squareNumber(const QString& name) {
  return SquareNumber(ParseSquareName(name.toLatin1().toStdString()));
}

}  // namespace zarbel
