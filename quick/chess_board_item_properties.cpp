// The item's properties and operations, forwarded to its parts. Whatever a
// setter changes is told by the controller (NotifyChanges), once per real
// change; a setter compares only to spare work, such as ending a glide, for
// a value written again.
#include <QQmlFile>
#include <algorithm>

#include "board/core/game_text.h"
#include "engine/search_limits.h"
#include "game/fen.h"
#include "quick/chess_board_item.h"
#include "quick/chess_board_item_p.h"

namespace zarbel {

namespace {

constexpr int kMaxSlideDuration = 5000;
// Largest square size setSizeOfSquare accepts: eight squares of this size together stay within
// BoardGeometry::kMaxExtent.
constexpr int kMaxSquareSize = BoardGeometry::kMaxExtent / 8;
// Largest border size setSizeOfBorder accepts, a quarter of BoardGeometry::kMaxExtent.
constexpr int kMaxBorderSize = BoardGeometry::kMaxExtent / 4;

// The board square of number 1..64; None for every other number (ToSquare
// alone would wrap numbers above 255 onto the board).
Square BoardSquare(int number) {
  // E.g. 0 and 65 give None while 1 gives ToSquare(1); callers then test IsBoardSquare, so a
  // number off the board fails the same way as None.
  return number >= 1 && number <= 64 ? ToSquare(number) : Square::None;
}

// `value` within low..high; `warn` is told why when it was not.
template <typename Warn>
int Limited(int value, int low, int high, Warn warn) {
  // E.g. Limited(7, 1, 5, warn) gives 5 and tells warn "7 is outside 1 to 5; 5 is used"; a value
  // already in range comes back unchanged and warn is never called.
  const int limited = std::clamp(value, low, high);
  if (limited != value) {
    warn(QStringLiteral("%1 is outside %2 to %3; %4 is used")
             .arg(value)
             .arg(low)
             .arg(high)
             .arg(limited));
  }
  return limited;
}

}  // namespace

// A picture named by a local file or resource URL; a null image and the
// reason for an empty URL, another scheme or a file that is no picture.
static QImage PictureAt(const QUrl& source, QString* why) {
  // An empty URL gives a null image and leaves *why empty, so callers treat it as clearing the
  // picture, not as an error.
  if (source.isEmpty()) return {};
  // urlToLocalFileOrQrc turns file and qrc URLs into paths QImage can open; any other URL yields
  // an empty path.
  const QString path = QQmlFile::urlToLocalFileOrQrc(source);
  if (path.isEmpty()) {
    *why = QStringLiteral("%1 is neither a local file nor a resource; only those are read")
               .arg(source.toString());
    return {};
  }
  QImage picture(path);
  // A path that exists but does not decode still returns the null image, now with a reason.
  if (picture.isNull()) *why = QStringLiteral("%1 cannot be read as a picture").arg(path);
  return picture;
}

// Wires the controller to the item: the game's and engine's signals are forwarded one to one,
// while the item's own looks and size are registered with Watch, each pairing a read of the value
// with the handler that emits its change signal.
void ChessBoardItemPrivate::ConnectSignals() {
  BoardController* c = &controller;
  ChessBoardItem* i = &item;
  // ---- The game's events.
  QObject::connect(c, &BoardController::legalMove, i, &ChessBoardItem::legalMove);
  QObject::connect(c, &BoardController::captured, i, &ChessBoardItem::captured);
  QObject::connect(c, &BoardController::promoted, i, &ChessBoardItem::promoted);
  QObject::connect(c, &BoardController::castled, i, &ChessBoardItem::castled);
  QObject::connect(c, &BoardController::check, i, &ChessBoardItem::check);
  QObject::connect(c, &BoardController::mate, i, &ChessBoardItem::mate);
  QObject::connect(c, &BoardController::stalemate, i, &ChessBoardItem::stalemate);
  QObject::connect(c, &BoardController::insufficientMaterial, i,
                   &ChessBoardItem::insufficientMaterial);
  QObject::connect(c, &BoardController::threefoldRepetition, i,
                   &ChessBoardItem::threefoldRepetition);
  QObject::connect(c, &BoardController::draw, i, &ChessBoardItem::draw);
  QObject::connect(c, &BoardController::moveMade, i, &ChessBoardItem::moveMade);
  QObject::connect(c, &BoardController::gameOver, i, &ChessBoardItem::gameOver);
  QObject::connect(c, &BoardController::illegalMove, i, &ChessBoardItem::illegalMove);

  // ---- The game's and the engine's properties.
  QObject::connect(c, &BoardController::fenChanged, i, &ChessBoardItem::fenChanged);
  QObject::connect(c, &BoardController::whiteToMoveChanged, i, &ChessBoardItem::whiteToMoveChanged);
  QObject::connect(c, &BoardController::currentMoveChanged, i, &ChessBoardItem::currentMoveChanged);
  QObject::connect(c, &BoardController::lastErrorChanged, i, &ChessBoardItem::lastErrorChanged);
  QObject::connect(c, &BoardController::pgnTagsChanged, i, &ChessBoardItem::pgnTagsChanged);
  QObject::connect(c, &BoardController::computerPlaysWhiteChanged, i,
                   &ChessBoardItem::computerPlaysWhiteChanged);
  QObject::connect(c, &BoardController::computerPlaysBlackChanged, i,
                   &ChessBoardItem::computerPlaysBlackChanged);
  QObject::connect(c, &BoardController::searchDepthChanged, i, &ChessBoardItem::searchDepthChanged);
  QObject::connect(c, &BoardController::thinkingChanged, i, &ChessBoardItem::thinkingChanged);
  QObject::connect(c, &BoardController::animateMovesChanged, i,
                   &ChessBoardItem::animateMovesChanged);

  // ---- The item's own properties.
  c->Watch([i] { return i->whiteOnTop(); }, [i](bool) { Q_EMIT i->whiteOnTopChanged(); });
  c->Watch([i] { return i->pieceSet(); },
           [i](ChessBoardItem::PieceSet) { Q_EMIT i->pieceSetChanged(); });
  c->Watch([this] { return customPieceSet; },
           [i](const QUrl&) { Q_EMIT i->customPieceSetChanged(); });
  c->Watch([i] { return i->lightSquareColor(); },
           [i](const QColor&) { Q_EMIT i->lightSquareColorChanged(); });
  c->Watch([i] { return i->darkSquareColor(); },
           [i](const QColor&) { Q_EMIT i->darkSquareColorChanged(); });
  c->Watch([i] { return i->borderColor(); },
           [i](const QColor&) { Q_EMIT i->borderColorChanged(); });
  c->Watch([this] { return lightSquareImage; },
           [i](const QUrl&) { Q_EMIT i->lightSquareImageChanged(); });
  c->Watch([this] { return darkSquareImage; },
           [i](const QUrl&) { Q_EMIT i->darkSquareImageChanged(); });
  c->Watch([this] { return borderImage; }, [i](const QUrl&) { Q_EMIT i->borderImageChanged(); });
  // Sides is a flags type; it is watched as its int, so what is watched is the bit pattern.
  c->Watch([i] { return i->displayCoords().toInt(); },
           [i](int) { Q_EMIT i->displayCoordsChanged(); });
  c->Watch([i] { return i->boardLines(); }, [i](bool) { Q_EMIT i->boardLinesChanged(); });
  c->Watch([this] { return slideDuration; }, [i](int) { Q_EMIT i->slideDurationChanged(); });
  // sliding is derived from whether a glide backdrop exists, so it changes as glides start and end
  // without a setter of its own.
  c->Watch([i] { return i->sliding(); }, [i](bool) { Q_EMIT i->slidingChanged(); });
  c->Watch([this] { return fitToItem; }, [i](bool) { Q_EMIT i->fitToItemChanged(); });
  c->Watch([i] { return i->sizeOfSquare(); }, [i](int) { Q_EMIT i->sizeOfSquareChanged(); });
  c->Watch([i] { return i->sizeOfBorder(); }, [i](int) { Q_EMIT i->sizeOfBorderChanged(); });
  // boardRect is derived from the geometry; watching it lets any change of size, border, fit or
  // orientation report the rectangle too.
  c->Watch([this] { return BoardRect(); }, [i](const QRectF&) { Q_EMIT i->boardRectChanged(); });
}

// ---- The game.

QString ChessBoardItem::fen() const {
  return FenOf(d->game);
}

void ChessBoardItem::setFen(const QString& text) {
  // Writing back the position shown keeps the game (a binding may do so).
  if (text == fen()) return;
  // On failure loadFen has already stored the error in the controller; it is read back here only
  // to hand it to Warn.
  if (!loadFen(text)) d->Warn("fen", d->controller.LastError());
}

bool ChessBoardItem::whiteToMove() const {
  return d->game.WhiteToMove();
}

void ChessBoardItem::setWhiteToMove(bool white) {
  if (white == whiteToMove()) return;
  // Any glide is finished and any drag cancelled before the game is replaced, the same order every
  // position-changing operation in this file keeps.
  d->FinishGlide();
  d->CancelDrag();
  // A pass has no place in the record: the position shown, with the other
  // side to move, becomes a new game.
  ChessPosition position = d->game.CurrentPosition();
  position.whiteToMove = white;
  // The en-passant square is dropped: it only stands for a capture by the side to move, and with
  // the turn flipped it no longer does.
  position.enPassant = Square::None;
  QString error;
  // Going through FEN makes the position a new game; if the controller refuses it, Refuse gets the
  // error, otherwise the last error is cleared and thinking resumes.
  if (d->controller.LoadFen(QString::fromLatin1(ToFen(position)), &error)) {
    d->controller.SetLastError({});
    d->ResumeThinking();
  } else {
    d->Refuse("whiteToMove", error);
  }
  // Runs whether the load succeeded or not, so whatever did change is reported.
  d->NotifyChanges();
}

int ChessBoardItem::currentMove() const {
  return d->game.CurrentMove();
}

QAbstractItemModel* ChessBoardItem::moves() const {
  // The controller keeps the model; callers get a pointer into it and do not own it.
  return &d->controller.Moves();
}

QString ChessBoardItem::lastError() const {
  return d->controller.LastError();
}

QVariantMap ChessBoardItem::pgnTags() const {
  return PgnTagMapOf(d->game);
}

// ---- The computer.

bool ChessBoardItem::computerPlaysWhite() const {
  return d->engine.ComputerPlaysWhite();
}

void ChessBoardItem::setComputerPlaysWhite(bool value) {
  if (value == computerPlaysWhite()) return;
  d->engine.SetComputerPlaysWhite(value);
  d->NotifyChanges();
}

bool ChessBoardItem::computerPlaysBlack() const {
  return d->engine.ComputerPlaysBlack();
}

void ChessBoardItem::setComputerPlaysBlack(bool value) {
  if (value == computerPlaysBlack()) return;
  d->engine.SetComputerPlaysBlack(value);
  d->NotifyChanges();
}

int ChessBoardItem::searchDepth() const {
  return d->engine.SearchDepth();
}

void ChessBoardItem::setSearchDepth(int depth) {
  // No early return for an equal value: the depth is clamped to
  // engine::kMinSearchDepth..kMaxSearchDepth, with a warning, and written each time; NotifyChanges
  // reports it only if it moved.
  d->engine.SetSearchDepth(Limited(depth, engine::kMinSearchDepth, engine::kMaxSearchDepth,
                                   [this](const QString& why) { d->Warn("searchDepth", why); }));
  d->NotifyChanges();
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
  // Layout redoes the board's placement for the flipped orientation.
  d->Layout();
}

ChessBoardItem::PieceSet ChessBoardItem::pieceSet() const {
  // The enum's values are StandardSet's ordinals, so a plain cast converts either way; setPieceSet
  // checks the range before casting back.
  return static_cast<PieceSet>(d->pieces.StandardSize());
}

void ChessBoardItem::setPieceSet(PieceSet set) {
  // Values outside Size16..SizeOrvan40 are refused and the current set is kept, unlike the numeric
  // setters, which clamp.
  if (set < Size16 || set > SizeOrvan40) {
    d->Warn("pieceSet", QStringLiteral("%1 is no piece set (Size16 to SizeOrvan40, 0 to 6); the "
                                       "set stays as it was")
                            .arg(static_cast<int>(set)));
    return;
  }
  if (set == pieceSet()) return;
  d->FinishGlide();
  d->CancelDrag();
  d->pieces.SetStandardSize(static_cast<StandardSet>(set));
  d->Layout();
}

QUrl ChessBoardItem::customPieceSet() const {
  return d->customPieceSet;
}

void ChessBoardItem::setCustomPieceSet(const QUrl& source) {
  if (source == d->customPieceSet) return;
  QString why;
  const QImage picture = PictureAt(source, &why);
  // A picture that loaded but fails IsValidPieceSet gets its own reason, giving its size against
  // the shape expected, six cells by four at 3 : 2, e.g. 240 x 160.
  if (!source.isEmpty() && why.isEmpty() && !PieceSets::IsValidPieceSet(picture)) {
    why = QStringLiteral(
              "%1 is %2 x %3 pixels; a piece set is six cells across and four down "
              "(width : height = 3 : 2)")
              .arg(source.toString())
              .arg(picture.width())
              .arg(picture.height());
  }
  // Any reason means nothing changes: the URL stays as it was, unlike the tiled pictures, whose
  // URL is stored even when it gives no picture.
  if (!why.isEmpty()) {
    d->Warn("customPieceSet", why + QStringLiteral("; the pieces stay as they were"));
    return;
  }
  // Glide and drag end only once the picture has passed the checks above.
  d->FinishGlide();
  d->CancelDrag();
  // If the piece store refuses the picture, the stored URL stays as it was and no layout follows.
  if (!d->pieces.SetCustomPieceSet(picture)) return;
  d->customPieceSet = source;
  d->Layout();
}

QColor ChessBoardItem::lightSquareColor() const {
  return d->painter.SquareColorLight().ToQColor();
}

void ChessBoardItem::setLightSquareColor(const QColor& color) {
  // Colours are written and repainted each time; NotifyChanges decides whether the watched change
  // signal fires.
  d->painter.SetSquareColorLight(TColor::FromQColor(color));
  d->Repaint();
  d->NotifyChanges();
}

QColor ChessBoardItem::darkSquareColor() const {
  return d->painter.SquareColorDark().ToQColor();
}

void ChessBoardItem::setDarkSquareColor(const QColor& color) {
  d->painter.SetSquareColorDark(TColor::FromQColor(color));
  d->Repaint();
  d->NotifyChanges();
}

QColor ChessBoardItem::borderColor() const {
  return d->painter.BorderColor().ToQColor();
}

void ChessBoardItem::setBorderColor(const QColor& color) {
  d->painter.SetBorderColor(TColor::FromQColor(color));
  d->Repaint();
  d->NotifyChanges();
}

namespace {

// Stores a tiled picture's URL and hands its picture (null: the colour
// shows) to `set`; a URL that gives no picture is kept, with a warning.
template <typename Set>
void TakePicture(ChessBoardItemPrivate& d, const char* property, QUrl& stored, const QUrl& source,
                 Set set) {
  // Writing the same URL again does nothing, so there is no repeated warning or repaint.
  if (source == stored) return;
  // The URL is stored before the picture is tried, so the property reads back what was set even
  // when it gave none; set then receives a null image and the colour is painted.
  stored = source;
  QString why;
  set(PictureAt(source, &why));
  if (!why.isEmpty()) d.Warn(property, why + QStringLiteral("; the colour shows instead"));
  d.Repaint();
  d.NotifyChanges();
}

}  // namespace

QUrl ChessBoardItem::lightSquareImage() const {
  return d->lightSquareImage;
}

void ChessBoardItem::setLightSquareImage(const QUrl& source) {
  TakePicture(*d, "lightSquareImage", d->lightSquareImage, source,
              [this](const QImage& p) { d->painter.SetSquareLight(p); });
}

QUrl ChessBoardItem::darkSquareImage() const {
  return d->darkSquareImage;
}

void ChessBoardItem::setDarkSquareImage(const QUrl& source) {
  TakePicture(*d, "darkSquareImage", d->darkSquareImage, source,
              [this](const QImage& p) { d->painter.SetSquareDark(p); });
}

QUrl ChessBoardItem::borderImage() const {
  return d->borderImage;
}

void ChessBoardItem::setBorderImage(const QUrl& source) {
  TakePicture(*d, "borderImage", d->borderImage, source,
              [this](const QImage& p) { d->painter.SetBorderBitmap(p); });
}

ChessBoardItem::Sides ChessBoardItem::displayCoords() const {
  return Sides::fromInt(d->painter.DisplayCoords().Bits());
}

void ChessBoardItem::setDisplayCoords(Sides sides) {
  // Bits outside AllSides are reported, then masked off; e.g. 0x13 keeps 0x03, West and North.
  if ((sides.toInt() & ~AllSides) != 0) {
    d->Warn("displayCoords", QStringLiteral("%1 holds bits beyond West, North, East and South "
                                            "(1, 2, 4, 8); they are dropped")
                                 .arg(sides.toInt()));
  }
  const CoordSet value(static_cast<std::uint8_t>(sides.toInt() & AllSides));
  // Sides that, once masked, equal the current ones leave the painter alone and skip the repaint.
  if (value == d->painter.DisplayCoords()) return;
  d->painter.SetDisplayCoords(value);
  d->Repaint();
  d->NotifyChanges();
}

bool ChessBoardItem::boardLines() const {
  return d->painter.BoardLines();
}

void ChessBoardItem::setBoardLines(bool value) {
  if (value == boardLines()) return;
  d->painter.SetBoardLines(value);
  d->Repaint();
  d->NotifyChanges();
}

// ---- Motion.

bool ChessBoardItem::animateMoves() const {
  return d->controller.AnimateMoves();
}

void ChessBoardItem::setAnimateMoves(bool value) {
  // The flag is written each time; turning animation off also finishes a glide in progress, so
  // none keeps running.
  d->controller.SetAnimateMoves(value);
  if (!value) d->FinishGlide();
  d->NotifyChanges();
}

int ChessBoardItem::slideDuration() const {
  return d->slideDuration;
}

void ChessBoardItem::setSlideDuration(int ms) {
  // Clamped to 0..kMaxSlideDuration; 0 is accepted.
  d->slideDuration = Limited(ms, 0, kMaxSlideDuration,
                             [this](const QString& why) { d->Warn("slideDuration", why); });
  d->NotifyChanges();
}

bool ChessBoardItem::sliding() const {
  // A glide in progress is marked by a non-null backdrop image.
  return !d->glide.backdrop.isNull();
}

// ---- Size.

bool ChessBoardItem::fitToItem() const {
  return d->fitToItem;
}

void ChessBoardItem::setFitToItem(bool value) {
  if (value == d->fitToItem) return;
  d->fitToItem = value;
  d->FinishGlide();
  d->CancelDrag();
  d->Layout();
}

int ChessBoardItem::sizeOfSquare() const {
  return d->geometry.SizeOfSquare();
}

void ChessBoardItem::setSizeOfSquare(int value) {
  const int size = Limited(value, 0, kMaxSquareSize,
                           [this](const QString& why) { d->Warn("sizeOfSquare", why); });
  // The early return needs the clamped size to match both SizeOfSquare and NaturalSquare; when the
  // two differ, as they may under fitToItem, the size is written again and Layout reruns.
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
  const int size = Limited(value, 0, kMaxBorderSize,
                           [this](const QString& why) { d->Warn("sizeOfBorder", why); });
  // Compared after clamping, so an out-of-range request that clamps to the current border still
  // warns but changes nothing.
  if (size == sizeOfBorder()) return;
  d->FinishGlide();
  d->CancelDrag();
  d->geometry.SetSizeOfBorder(size);
  d->Layout();
}

QRectF ChessBoardItem::boardRect() const {
  return d->BoardRect();
}

// ---- Operations.

void ChessBoardItem::newGame() {
  d->FinishGlide();
  d->CancelDrag();
  d->controller.NewGame();
  d->ResumeThinking();
  // The last error is cleared only after the new game has started and thinking has resumed.
  d->controller.SetLastError({});
}

bool ChessBoardItem::takeBack() {
  d->FinishGlide();
  d->CancelDrag();
  // Its result is returned as it is; thinking resumes and changes are reported whether or not
  // anything was taken back.
  const bool done = d->controller.TakeBackToPersonsTurn();
  d->ResumeThinking();
  d->NotifyChanges();
  return done;
}

bool ChessBoardItem::goToMove(int moveNumber, bool white) {
  d->FinishGlide();
  d->CancelDrag();
  return d->controller.GoToMove(moveNumber, white);
}

bool ChessBoardItem::makeMove(int from, int to) {
  const Square a = BoardSquare(from);
  const Square b = BoardSquare(to);
  // The move is checked before the drag is cancelled, so an off-board or illegal request leaves a
  // drag in progress untouched and returns false.
  if (!IsBoardSquare(a) || !IsBoardSquare(b) || !d->game.IsLegalMove(a, b)) return false;
  d->CancelDrag();
  return d->controller.MakeMove(a, b);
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
  const bool done = d->controller.LoadFen(text, &error);
  if (done) d->ResumeThinking();
  // SetLastError is called whatever the outcome, so a load replaces any earlier error with what
  // LoadFen left in `error`.
  d->controller.SetLastError(error);
  return done;
}

QString ChessBoardItem::pgn() const {
  return PgnOf(d->game);
}

bool ChessBoardItem::loadPgn(const QString& text) {
  d->FinishGlide();
  d->CancelDrag();
  QString error;
  const bool done = d->controller.LoadPgn(text, &error);
  if (done) d->ResumeThinking();
  // As in loadFen, the error is stored on success and failure alike.
  d->controller.SetLastError(error);
  return done;
}

QStringList ChessBoardItem::sanMoves() const {
  return SanMovesOf(d->game);
}

QStringList ChessBoardItem::pgnTagNames() const {
  return PgnTagNamesOf(d->game);
}

QString ChessBoardItem::pgnTag(const QString& name) const {
  return PgnTagOf(d->game, name);
}

bool ChessBoardItem::setPgnTag(const QString& name, const QString& value) {
  return d->controller.SetPgnTag(name, value);
}

bool ChessBoardItem::removePgnTag(const QString& name) {
  return d->controller.RemovePgnTag(name);
}

int ChessBoardItem::pgnGameCount(const QString& text) {
  return PgnGameCountOf(text);
}

QVariantList ChessBoardItem::pgnGameTags(const QString& text) {
  QVariantList list;
  // Each game's tag map becomes one entry, in the order PgnGameTagsOf gives them.
  for (const QVariantMap& tags : PgnGameTagsOf(text)) list.append(tags);
  return list;
}

// index picks one game from a text holding several; pgnGameCount and pgnGameTags read the same
// text to choose it.
bool ChessBoardItem::loadPgnGame(const QString& text, int index) {
  d->FinishGlide();
  d->CancelDrag();
  QString error;
  const bool done = d->controller.LoadPgnGame(text, index, &error);
  if (done) d->ResumeThinking();
  d->controller.SetLastError(error);
  return done;
}

QString ChessBoardItem::pgnTextFromBytes(const QByteArray& bytes) {
  return PgnTextFromBytes(bytes);
}

QString ChessBoardItem::pieceAt(int square) const {
  const Square sq = BoardSquare(square);
  // An empty string for a number outside 1..64 or an empty square; otherwise the one Latin-1
  // character the game stores for the piece.
  if (!IsBoardSquare(sq) || d->game.PieceAt(sq) == kBlank) return {};
  return QString(QChar::fromLatin1(d->game.PieceAt(sq)));
}

int ChessBoardItem::squareAt(qreal x, qreal y) const {
  return SquareNumber(d->SquareUnder(QPointF(x, y)));
}

QPointF ChessBoardItem::squareCenter(int square) const {
  const Square sq = BoardSquare(square);
  // A number off the board gives QPointF(), the point (0, 0).
  if (!IsBoardSquare(sq)) return {};
  const qreal half = d->geometry.SizeOfSquare() / 2.0;
  // SquareToPixel gives the square's top-left corner and half a square is added each way; e.g.
  // size 40 at (100, 60) gives the centre (120, 80).
  return QPointF(d->geometry.SquareToPixel(sq)) + QPointF(half, half);
}

QString ChessBoardItem::squareName(int square) {
  const Square sq = BoardSquare(square);
  if (!IsBoardSquare(sq)) return {};
  return QString::fromLatin1(SquareName(sq));
}

int ChessBoardItem::squareNumber(const QString& name) {
  // toLatin1 turns characters outside Latin-1 into '?', so such a name goes to ParseSquareName
  // with '?' in it.
  return SquareNumber(ParseSquareName(name.toLatin1().toStdString()));
}

}  // namespace zarbel
