// The board as an item of a Qt Quick scene: `ChessBoard` in the QML module
// ZarbelSchach. It drives the same game model, painting and thinking thread
// as the TChessBrd widget; only the input, the motion on screen and the
// interface (properties, signals and invokable operations in QML's terms)
// are its own.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QByteArray>
#include <QColor>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

#include <zarbelschach/qt_square.h>

namespace zarbel {

class ChessBoardItemPrivate;

/// Squares are numbered as the widget numbers them: 1 = a8 ... 8 = h8,
/// 57 = a1 ... 64 = h1; 0 is no square. Positions and sizes are the item's
/// logical pixels. The game and its signals are the board's controller's,
/// shared with the widget; this class keeps the input, the scene and the
/// glide.
///
/// A value a property refuses or limits is reported with a warning on the
/// console; for the game's inputs (fen, whiteToMove) the reason also goes
/// into lastError. Functions answer with their result.
class ChessBoardItem : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChessBoard)

  // ---- The game.
  /// The position shown, as FEN (the move number is the record's). Setting
  /// another position starts a game from it (loadFen); text that is no legal
  /// position changes nothing and sets lastError; the position shown itself
  /// changes nothing either.
  Q_PROPERTY(QString fen READ fen WRITE setFen NOTIFY fenChanged)
  /// The side to move. Writing the other side sets up the position shown
  /// with that side to move as a new game, as loadFen does: the moves so far
  /// leave the record and the list. A position that is not legal that way
  /// (the side not to move in check) is refused and sets lastError.
  Q_PROPERTY(bool whiteToMove READ whiteToMove WRITE setWhiteToMove NOTIFY whiteToMoveChanged)
  /// The number of the move in progress, 1 at the start of a game.
  Q_PROPERTY(int currentMove READ currentMove NOTIFY currentMoveChanged)
  /// The moves that led to the position shown, as a list model: one row per
  /// move number, with the roles `display` (the row as "1. e4 e5"),
  /// `number`, `white` and `black` (standard algebraic notation; empty where
  /// the side has not moved, "..." before Black's first move of a game set
  /// up with Black to move).
  Q_PROPERTY(QAbstractItemModel* moves READ moves CONSTANT)
  /// Why the last loadFen, loadPgn, loadPgnGame or fen assignment was
  /// refused; empty after one that worked.
  Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
  /// The game's tags by name, as pgn() writes them (the result is the rules'
  /// for a game ended on the board). A new game has the seven-tag roster
  /// with unknown values; a loaded one its own tags. pgnTagNames() gives
  /// their order; setPgnTag and removePgnTag change them.
  Q_PROPERTY(QVariantMap pgnTags READ pgnTags NOTIFY pgnTagsChanged)

  // ---- The computer.
  Q_PROPERTY(bool computerPlaysWhite READ computerPlaysWhite WRITE setComputerPlaysWhite NOTIFY
                 computerPlaysWhiteChanged)
  Q_PROPERTY(bool computerPlaysBlack READ computerPlaysBlack WRITE setComputerPlaysBlack NOTIFY
                 computerPlaysBlackChanged)
  /// Half-moves the computer looks ahead, 1 to 8; other values are limited
  /// to that range.
  Q_PROPERTY(int searchDepth READ searchDepth WRITE setSearchDepth NOTIFY searchDepthChanged)
  /// True while the computer searches for a move.
  Q_PROPERTY(bool thinking READ thinking NOTIFY thinkingChanged)

  // ---- Looks.
  Q_PROPERTY(bool whiteOnTop READ whiteOnTop WRITE setWhiteOnTop NOTIFY whiteOnTopChanged)
  /// One of the built-in sets; other values are refused.
  Q_PROPERTY(PieceSet pieceSet READ pieceSet WRITE setPieceSet NOTIFY pieceSetChanged)
  /// A picture of six pieces across (pawn, knight, bishop, rook, queen,
  /// king) and four rows (White's pieces, their masks, Black's pieces, their
  /// masks) that takes the built-in set's place: a local file or a resource.
  /// A picture that cannot be read or has other proportions (width : height
  /// 3 : 2) is refused; an empty URL goes back to the built-in set.
  Q_PROPERTY(
      QUrl customPieceSet READ customPieceSet WRITE setCustomPieceSet NOTIFY customPieceSetChanged)
  Q_PROPERTY(QColor lightSquareColor READ lightSquareColor WRITE setLightSquareColor NOTIFY
                 lightSquareColorChanged)
  Q_PROPERTY(QColor darkSquareColor READ darkSquareColor WRITE setDarkSquareColor NOTIFY
                 darkSquareColorChanged)
  Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
  /// Pictures tiled over the light squares, the dark squares and the frame
  /// in place of their colours; an empty URL or a picture that cannot be
  /// read shows the colour.
  Q_PROPERTY(QUrl lightSquareImage READ lightSquareImage WRITE setLightSquareImage NOTIFY
                 lightSquareImageChanged)
  Q_PROPERTY(QUrl darkSquareImage READ darkSquareImage WRITE setDarkSquareImage NOTIFY
                 darkSquareImageChanged)
  Q_PROPERTY(QUrl borderImage READ borderImage WRITE setBorderImage NOTIFY borderImageChanged)
  /// The sides of the frame that show coordinates: an or-ed set of Side;
  /// other bits are dropped.
  Q_PROPERTY(
      Sides displayCoords READ displayCoords WRITE setDisplayCoords NOTIFY displayCoordsChanged)
  /// Lines between the squares.
  Q_PROPERTY(bool boardLines READ boardLines WRITE setBoardLines NOTIFY boardLinesChanged)

  // ---- Motion.
  /// Moves not dropped by hand (the computer's, and makeMove's) glide; the
  /// computer's next move waits until the glide has landed.
  Q_PROPERTY(bool animateMoves READ animateMoves WRITE setAnimateMoves NOTIFY animateMovesChanged)
  /// How long one glide takes, in ms, 0 to 5000 (0: no glide); other values
  /// are limited to that range.
  Q_PROPERTY(
      int slideDuration READ slideDuration WRITE setSlideDuration NOTIFY slideDurationChanged)
  /// True while a move glides.
  Q_PROPERTY(bool sliding READ sliding NOTIFY slidingChanged)

  // ---- Size.
  /// True (the default): the board is the largest square that fits into the
  /// item, centred. False: the board keeps its square size, and the item's
  /// implicit size follows it.
  Q_PROPERTY(bool fitToItem READ fitToItem WRITE setFitToItem NOTIFY fitToItemChanged)
  /// Side of a square in logical pixels, 0 to 512. With fitToItem it
  /// follows the item's size; a value set is the size the board asks for.
  Q_PROPERTY(int sizeOfSquare READ sizeOfSquare WRITE setSizeOfSquare NOTIFY sizeOfSquareChanged)
  /// Width of the frame in logical pixels, 0 to 1024.
  Q_PROPERTY(int sizeOfBorder READ sizeOfBorder WRITE setSizeOfBorder NOTIFY sizeOfBorderChanged)
  /// The rectangle of the 64 squares in the item's coordinates (without the
  /// frame); it follows the item's size at once, for bindings. Square f of
  /// rank r lies sizeOfSquare pixels per file and rank from its corner, the
  /// other way round when whiteOnTop is set.
  Q_PROPERTY(QRectF boardRect READ boardRect NOTIFY boardRectChanged)

  // ---- A board at any size.
  /// True (the default): with fitToItem the pieces are drawn at the squares'
  /// size, in the chosen set's design (see the widget's ScalePieces). False:
  /// the set's pictures at their own size.
  Q_PROPERTY(bool scalePieces READ scalePieces WRITE setScalePieces NOTIFY scalePiecesChanged)
  /// With fitToItem, the frame keeps its proportion sizeOfBorder :
  /// sizeOfSquare (as set) to the squares; false (the default): it is
  /// sizeOfBorder wide at every size.
  Q_PROPERTY(bool scaleFrame READ scaleFrame WRITE setScaleFrame NOTIFY scaleFrameChanged)
  /// A folder (a local file URL or a resource, "qrc:/...") of the twelve SVG
  /// files wK.svg ... bP.svg that takes the chosen set's place, drawn at the
  /// squares' size. A folder that fails (a file missing, broken, over
  /// 512 KiB or referring to anything outside itself) changes nothing and
  /// sets lastError; an empty URL returns to the chosen set.
  Q_PROPERTY(
      QUrl pieceSetFolder READ pieceSetFolder WRITE setPieceSetFolder NOTIFY pieceSetFolderChanged)
  // ---- Beyond the drag: moves by click and by keys, the promotion choice,
  // marks under the pieces, arrows and circles. Unlike the widget, where
  // each is off, the item starts with all of them on but keepArrows.
  /// A press on a piece selects it, a press on a square it may go to makes
  /// the move; a press elsewhere or on the piece again drops it.
  Q_PROPERTY(bool clickMoves READ clickMoves WRITE setClickMoves NOTIFY clickMovesChanged)
  /// The board takes the focus (Tab, a click); the arrow keys move a cursor
  /// as the board is shown, Space or Enter takes up and puts down, Escape
  /// puts back.
  Q_PROPERTY(
      bool keyboardMoves READ keyboardMoves WRITE setKeyboardMoves NOTIFY keyboardMovesChanged)
  /// A pawn reaching the last rank offers queen, knight, rook and bishop over
  /// its square: a click or a key (arrows and Enter, or Q, N, R, B) takes
  /// one, Escape or a click elsewhere takes the move back. Off: a queen.
  Q_PROPERTY(bool promotionChoice READ promotionChoice WRITE setPromotionChoice NOTIFY
                 promotionChoiceChanged)
  /// The marks under the pieces and their colours (alpha blends them).
  Q_PROPERTY(bool showLastMove READ showLastMove WRITE setShowLastMove NOTIFY marksChanged)
  Q_PROPERTY(QColor lastMoveColor READ lastMoveColor WRITE setLastMoveColor NOTIFY marksChanged)
  Q_PROPERTY(bool showCheck READ showCheck WRITE setShowCheck NOTIFY marksChanged)
  Q_PROPERTY(QColor checkColor READ checkColor WRITE setCheckColor NOTIFY marksChanged)
  Q_PROPERTY(bool showSelection READ showSelection WRITE setShowSelection NOTIFY marksChanged)
  Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor NOTIFY marksChanged)
  Q_PROPERTY(bool showLegalMoves READ showLegalMoves WRITE setShowLegalMoves NOTIFY marksChanged)
  Q_PROPERTY(QColor legalMoveColor READ legalMoveColor WRITE setLegalMoveColor NOTIFY marksChanged)
  Q_PROPERTY(bool showCursor READ showCursor WRITE setShowCursor NOTIFY marksChanged)
  Q_PROPERTY(QColor cursorColor READ cursorColor WRITE setCursorColor NOTIFY marksChanged)
  /// The right button draws arrows (dragged) and circles (clicked); the
  /// same again takes them away; Shift or Ctrl red, Alt blue, both yellow.
  Q_PROPERTY(bool drawArrows READ drawArrows WRITE setDrawArrows NOTIFY drawArrowsChanged)
  /// Arrows and circles stay when a move is made.
  Q_PROPERTY(bool keepArrows READ keepArrows WRITE setKeepArrows NOTIFY drawArrowsChanged)
  /// The keyboard cursor's square.
  Q_PROPERTY(
      int keyboardCursor READ keyboardCursor WRITE setKeyboardCursor NOTIFY keyboardCursorChanged)
  /// The language of what a screen reader hears: "en", "de", or empty for
  /// the default locale's.
  Q_PROPERTY(QString speechLanguage READ speechLanguage WRITE setSpeechLanguage NOTIFY
                 speechLanguageChanged)
  /// The last move as a screen reader hears it ("Black: knight g8 to f6,
  /// check"); empty before the first move of a game.
  Q_PROPERTY(QString moveAnnouncement READ moveAnnouncement NOTIFY moveAnnouncementChanged)

 public:
  /// The built-in piece sets.
  enum PieceSet { Size16, Size32, Size40, Size64, Size80, SizeKelt36, SizeOrvan40 };
  Q_ENUM(PieceSet)
  /// The sides of the frame, for displayCoords.
  enum Side { West = 1, North = 2, East = 4, South = 8, AllSides = 15 };
  Q_DECLARE_FLAGS(Sides, Side)
  Q_FLAG(Sides)

  explicit ChessBoardItem(QQuickItem* parent = nullptr);
  ~ChessBoardItem() override;

  QString fen() const;
  void setFen(const QString& text);
  bool whiteToMove() const;
  void setWhiteToMove(bool white);
  int currentMove() const;
  QAbstractItemModel* moves() const;
  QString lastError() const;
  QVariantMap pgnTags() const;
  bool computerPlaysWhite() const;
  void setComputerPlaysWhite(bool value);
  bool computerPlaysBlack() const;
  void setComputerPlaysBlack(bool value);
  int searchDepth() const;
  void setSearchDepth(int depth);
  bool thinking() const;
  bool whiteOnTop() const;
  void setWhiteOnTop(bool value);
  PieceSet pieceSet() const;
  void setPieceSet(PieceSet set);
  QUrl customPieceSet() const;
  void setCustomPieceSet(const QUrl& source);
  QColor lightSquareColor() const;
  void setLightSquareColor(const QColor& color);
  QColor darkSquareColor() const;
  void setDarkSquareColor(const QColor& color);
  QColor borderColor() const;
  void setBorderColor(const QColor& color);
  QUrl lightSquareImage() const;
  void setLightSquareImage(const QUrl& source);
  QUrl darkSquareImage() const;
  void setDarkSquareImage(const QUrl& source);
  QUrl borderImage() const;
  void setBorderImage(const QUrl& source);
  Sides displayCoords() const;
  void setDisplayCoords(Sides sides);
  bool boardLines() const;
  void setBoardLines(bool value);
  bool animateMoves() const;
  void setAnimateMoves(bool value);
  int slideDuration() const;
  void setSlideDuration(int ms);
  bool sliding() const;
  bool fitToItem() const;
  void setFitToItem(bool value);
  int sizeOfSquare() const;
  void setSizeOfSquare(int value);
  int sizeOfBorder() const;
  void setSizeOfBorder(int value);
  QRectF boardRect() const;
  bool scalePieces() const;
  void setScalePieces(bool value);
  bool scaleFrame() const;
  void setScaleFrame(bool value);
  QUrl pieceSetFolder() const;
  void setPieceSetFolder(const QUrl& folder);

  bool clickMoves() const;
  void setClickMoves(bool value);
  bool keyboardMoves() const;
  void setKeyboardMoves(bool value);
  bool promotionChoice() const;
  void setPromotionChoice(bool value);
  bool showLastMove() const;
  void setShowLastMove(bool value);
  QColor lastMoveColor() const;
  void setLastMoveColor(const QColor& color);
  bool showCheck() const;
  void setShowCheck(bool value);
  QColor checkColor() const;
  void setCheckColor(const QColor& color);
  bool showSelection() const;
  void setShowSelection(bool value);
  QColor selectionColor() const;
  void setSelectionColor(const QColor& color);
  bool showLegalMoves() const;
  void setShowLegalMoves(bool value);
  QColor legalMoveColor() const;
  void setLegalMoveColor(const QColor& color);
  bool showCursor() const;
  void setShowCursor(bool value);
  QColor cursorColor() const;
  void setCursorColor(const QColor& color);
  bool drawArrows() const;
  void setDrawArrows(bool value);
  bool keepArrows() const;
  void setKeepArrows(bool value);
  int keyboardCursor() const;
  void setKeyboardCursor(int square);
  QString speechLanguage() const;
  void setSpeechLanguage(const QString& language);
  QString moveAnnouncement() const;

  /// Adds an arrow from `from` to `to` (a circle when they are the same),
  /// or recolours the one there; no colour: green. False for non-squares.
  Q_INVOKABLE bool addArrow(int from, int to, const QColor& color = QColor());
  Q_INVOKABLE bool removeArrow(int from, int to);
  Q_INVOKABLE void clearArrows();
  /// Every arrow and circle as {from, to, color}, in the order drawn.
  Q_INVOKABLE QVariantList arrows() const;
  /// Adds the arrows and circles of a PGN comment ("[%cal Ge2e4]",
  /// "[%csl Rd5]"); the number added.
  Q_INVOKABLE int addArrowsOfComment(const QString& comment);

  /// A new game from the initial position; the computer starts when it
  /// plays White.
  Q_INVOKABLE void newGame();
  /// Takes back to the last position where a person is to move, and stays
  /// there: against the computer both half-moves (the computer's answer and
  /// the person's move), between two persons one. When the computer plays
  /// both sides, one half-move, and the computer plays on from there. False,
  /// with nothing changed, when the record holds no such position.
  Q_INVOKABLE bool takeBack();
  /// Shows the recorded position before `white`'s (or Black's) move
  /// `moveNumber`; the computer waits until a move is made or takeBack.
  Q_INVOKABLE bool goToMove(int moveNumber, bool white);
  /// Makes the move if it is legal; it glides as the computer's moves do
  /// (animateMoves), and the computer's turn follows once it has landed.
  Q_INVOKABLE bool makeMove(int from, int to);
  Q_INVOKABLE bool isLegalMove(int from, int to) const;
  Q_INVOKABLE bool loadFen(const QString& text);
  /// Sets pieceSetFolder; false, with nothing changed and the reason in
  /// lastError, for a folder that fails.
  Q_INVOKABLE bool loadPieceSetFolder(const QUrl& folder);
  Q_INVOKABLE QString pgn() const;
  Q_INVOKABLE bool loadPgn(const QString& text);
  /// Every recorded move in standard algebraic notation.
  Q_INVOKABLE QStringList sanMoves() const;
  /// The tag names in writing order: the seven-tag roster, then the others.
  Q_INVOKABLE QStringList pgnTagNames() const;
  /// The value of a tag; empty for one the game does not have.
  Q_INVOKABLE QString pgnTag(const QString& name) const;
  /// Sets a tag; false, changing nothing, for a name PGN does not allow, for
  /// SetUp and FEN, and for a Result other than 1-0, 0-1, 1/2-1/2 or *. A
  /// result set here holds until the moves change.
  Q_INVOKABLE bool setPgnTag(const QString& name, const QString& value);
  /// Takes a tag beyond the roster away, or gives a roster tag its unknown
  /// value again; false when there was nothing to take.
  Q_INVOKABLE bool removePgnTag(const QString& name);
  /// The number of games in a text of many (a PGN file's).
  Q_INVOKABLE static int pgnGameCount(const QString& text);
  /// The tags of every game of the text, one object of name to value per
  /// game, for a list to choose from. Fast: the moves are not read.
  Q_INVOKABLE static QVariantList pgnGameTags(const QString& text);
  /// loadPgn of game `index` (from 0) of a text of many games.
  Q_INVOKABLE bool loadPgnGame(const QString& text, int index);
  /// The text of a PGN file's bytes: UTF-8 when valid, else Latin-1.
  Q_INVOKABLE static QString pgnTextFromBytes(const QByteArray& bytes);
  /// The piece letter on the square ("K", "p", ...); empty for an empty or
  /// no square.
  Q_INVOKABLE QString pieceAt(int square) const;
  /// The square under the item's point; 0 outside the squares.
  Q_INVOKABLE int squareAt(qreal x, qreal y) const;
  /// The centre of the square in the item's coordinates, as the board lies
  /// now: for use in code (a handler, a function). A binding that calls it
  /// is not told of a resize; bind to boardRect and sizeOfSquare instead.
  Q_INVOKABLE QPointF squareCenter(int square) const;
  /// "e4" for 37; empty for no square.
  Q_INVOKABLE static QString squareName(int square);
  /// The square number of "e4"; 0 for anything else.
  Q_INVOKABLE static int squareNumber(const QString& name);

 Q_SIGNALS:
  // ---- Notifications: without parameters, so that a handler reads the
  // property itself (onFenChanged: field.text = fen). thinkingChanged
  // carries the new state as `searching`.
  void fenChanged();
  void whiteToMoveChanged();
  void currentMoveChanged();
  void lastErrorChanged();
  void pgnTagsChanged();
  void computerPlaysWhiteChanged();
  void computerPlaysBlackChanged();
  void searchDepthChanged();
  void thinkingChanged(bool searching);
  void whiteOnTopChanged();
  void pieceSetChanged();
  void customPieceSetChanged();
  void lightSquareColorChanged();
  void darkSquareColorChanged();
  void borderColorChanged();
  void lightSquareImageChanged();
  void darkSquareImageChanged();
  void borderImageChanged();
  void displayCoordsChanged();
  void boardLinesChanged();
  void animateMovesChanged();
  void slideDurationChanged();
  void slidingChanged();
  void fitToItemChanged();
  void sizeOfSquareChanged();
  void sizeOfBorderChanged();
  void boardRectChanged();
  void scalePiecesChanged();
  void scaleFrameChanged();
  void pieceSetFolderChanged();

  // ---- The game's events, the widget's signals of the same names and
  // types, in the same order. Squares are zarbel::Square (numbers in QML),
  // pieces QChar letters (strings of one letter in QML).
  void legalMove(const zarbel::Square& from, const zarbel::Square& to);
  /// `piece` is the letter of the piece taken.
  void captured(const zarbel::Square& from, const zarbel::Square& to, QChar piece);
  /// `piece` is the letter the pawn became.
  void promoted(const zarbel::Square& from, const zarbel::Square& to, QChar piece);
  void castled(const zarbel::Square& from, const zarbel::Square& to);
  /// `square` is the checked king's.
  void check(const zarbel::Square& square);
  void mate(const zarbel::Square& from, const zarbel::Square& to);
  void stalemate(const zarbel::Square& from, const zarbel::Square& to);
  void insufficientMaterial();
  void threefoldRepetition();
  /// Any draw: stalemate, too little material or threefold repetition.
  void draw();
  /// The move is made and recorded; `san` names it. After the events above.
  void moveMade(const zarbel::Square& from, const zarbel::Square& to, const QString& san);
  /// After moveMade, when the move ended the game: "1-0", "0-1" or
  /// "1/2-1/2", and "mate", "stalemate", "threefold repetition" or
  /// "insufficient material".
  void gameOver(const QString& result, const QString& reason);
  /// A piece dragged from `square` was put back: the drop was no legal move.
  void illegalMove(const zarbel::Square& square);

  void clickMovesChanged();
  void keyboardMovesChanged();
  void promotionChoiceChanged();
  void marksChanged();
  void drawArrowsChanged();
  void keyboardCursorChanged();
  void speechLanguageChanged();
  void moveAnnouncementChanged();
  /// The arrows or circles changed: by the person, a move or code.
  void arrowsChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void updatePolish() override;
  void geometryChange(const QRectF& now, const QRectF& old) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void componentComplete() override;
  void releaseResources() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  friend class ChessBoardItemPrivate;
  std::unique_ptr<ChessBoardItemPrivate> const d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ChessBoardItem::Sides)

}  // namespace zarbel
