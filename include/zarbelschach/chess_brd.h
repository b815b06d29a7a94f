#pragma once

#include <QByteArray>
#include <QColor>
#include <QFlags>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <zarbelschach/board_types.h>
#include <zarbelschach/cursors.h>
#include <zarbelschach/events.h>
#include <zarbelschach/graphics_objects.h>
#include <zarbelschach/input_types.h>
#include <zarbelschach/qt_square.h>
#include <zarbelschach/square.h>
#include <zarbelschach/tcolor.h>
#include <zarbelschach/thread_priority.h>
#include <zarbelschach/tobject.h>
#include <zarbelschach/zarbelschach_export.h>

namespace zarbel {

class TChessBrdPrivate;

/// The chess board component: one widget that holds a whole game. It owns the
/// game model (position, rules, record), the engine thread, and the view: it
/// paints the board, lets a person drag pieces, slides the engine's moves and
/// reports everything through its events. An application places one board,
/// sets its properties and answers its events.
///
/// The widget keeps the properties, the events and the order of work; its
/// state and the parts that do the work live behind one private pointer, so
/// that a program built against this header keeps working with every later
/// version of the library that has the same major version.
///
/// Painting goes into the board's own surface (an image of the widget's size)
/// at the moment an operation is called; paintEvent only copies the surface to
/// the screen. So every drawing call's effect can be read back with Surface().
///
/// Threads: everything here runs on the user-interface thread. The engine
/// thread enters only through calls it hands over to that thread.
///
/// Properties follow one pattern: a getter named as the property and a setter
/// SetXxx that stores, limits or ignores the value and repaints where a visual
/// property changes. Pictures, the pen and the font are copied; later changes
/// to the caller's object do not reach the board.
class ZARBELSCHACH_EXPORT TChessBrd : public QWidget, public TObject {
  Q_OBJECT
  /// Published properties, in the order in which they are stored. Their types
  /// are those a form designer has editors for; the pen and the font appear
  /// as their parts (LineStyleColor... and CoordFont with CoordFontColor).
  Q_PROPERTY(bool AnimateMoves READ AnimateMoves WRITE SetAnimateMoves NOTIFY animateMovesChanged)
  Q_PROPERTY(
      int AnimationDelay READ AnimationDelay WRITE SetAnimationDelay NOTIFY animationDelayChanged)
  Q_PROPERTY(bool BoardLines READ BoardLines WRITE SetBoardLines NOTIFY boardLinesChanged)
  Q_PROPERTY(
      QPixmap BorderBitmap READ BorderBitmapPixmap WRITE setBorderBitmap NOTIFY borderBitmapChanged)
  Q_PROPERTY(QColor BorderColor READ BorderColorQt WRITE setBorderColor NOTIFY borderColorChanged)
  Q_PROPERTY(Castlings CastlingAllowed READ CastlingAllowedFlags WRITE setCastlingAllowed NOTIFY
                 castlingAllowedChanged)
  Q_PROPERTY(bool ComputerPlaysBlack READ ComputerPlaysBlack WRITE SetComputerPlaysBlack NOTIFY
                 computerPlaysBlackChanged)
  Q_PROPERTY(bool ComputerPlaysWhite READ ComputerPlaysWhite WRITE SetComputerPlaysWhite NOTIFY
                 computerPlaysWhiteChanged)
  Q_PROPERTY(bool Thinking READ Thinking WRITE SetThinking NOTIFY thinkingChanged)
  Q_PROPERTY(QFont CoordFont READ CoordFontQt WRITE setCoordFont NOTIFY coordFontChanged)
  Q_PROPERTY(
      QColor CoordFontColor READ CoordFontColorQt WRITE setCoordFontColor NOTIFY coordFontChanged)
  Q_PROPERTY(int CurrentMove READ CurrentMove WRITE SetCurrentMove NOTIFY currentMoveChanged)
  Q_PROPERTY(QPixmap CustomPieceSet READ CustomPieceSetPixmap WRITE setCustomPieceSet NOTIFY
                 customPieceSetChanged)
  Q_PROPERTY(CoordSides DisplayCoords READ DisplayCoordsFlags WRITE setDisplayCoords NOTIFY
                 displayCoordsChanged)
  Q_PROPERTY(int EnPassant READ EnPassantNumber WRITE SetEnPassantNumber NOTIFY enPassantChanged)
  Q_PROPERTY(
      QColor LineStyleColor READ LineStyleColorQt WRITE setLineStyleColor NOTIFY lineStyleChanged)
  Q_PROPERTY(int LineStyleWidth READ LineStyleWidth WRITE setLineStyleWidth NOTIFY lineStyleChanged)
  Q_PROPERTY(PenStyle LineStyleStyle READ LineStyleStyleKey WRITE setLineStyleStyle NOTIFY
                 lineStyleChanged)
  Q_PROPERTY(
      PenMode LineStyleMode READ LineStyleModeKey WRITE setLineStyleMode NOTIFY lineStyleChanged)
  Q_PROPERTY(QString Position READ Position WRITE SetPosition NOTIFY positionChanged)
  Q_PROPERTY(bool Resizable READ Resizable WRITE SetResizable NOTIFY resizableChanged)
  Q_PROPERTY(int ResizeMinSize READ ResizeMinSize WRITE SetResizeMinSize NOTIFY resizeLimitsChanged)
  Q_PROPERTY(int ResizeMaxSize READ ResizeMaxSize WRITE SetResizeMaxSize NOTIFY resizeLimitsChanged)
  Q_PROPERTY(int SearchDepth READ SearchDepth WRITE SetSearchDepth NOTIFY searchDepthChanged)
  Q_PROPERTY(int SizeOfBorder READ SizeOfBorder WRITE SetSizeOfBorder NOTIFY sizeOfBorderChanged)
  Q_PROPERTY(int SizeOfSquare READ SizeOfSquare WRITE SetSizeOfSquare NOTIFY sizeOfSquareChanged)
  Q_PROPERTY(QColor SquareColorDark READ SquareColorDarkQt WRITE setSquareColorDark NOTIFY
                 squareColorDarkChanged)
  Q_PROPERTY(QColor SquareColorLight READ SquareColorLightQt WRITE setSquareColorLight NOTIFY
                 squareColorLightChanged)
  Q_PROPERTY(QPixmap SquareDark READ SquareDarkPixmap WRITE setSquareDark NOTIFY squareDarkChanged)
  Q_PROPERTY(
      QPixmap SquareLight READ SquareLightPixmap WRITE setSquareLight NOTIFY squareLightChanged)
  Q_PROPERTY(
      PieceSet StandardSize READ StandardSizeKey WRITE setStandardSize NOTIFY standardSizeChanged)
  Q_PROPERTY(bool WhiteOnTop READ WhiteOnTop WRITE SetWhiteOnTop NOTIFY whiteOnTopChanged)
  Q_PROPERTY(bool WhiteToMove READ WhiteToMove WRITE SetWhiteToMove NOTIFY whiteToMoveChanged)
  Q_PROPERTY(Priority ThinkingPriority READ ThinkingPriorityKey WRITE setThinkingPriority NOTIFY
                 thinkingPriorityChanged)
  Q_PROPERTY(qint16 DragCursor READ DragCursor WRITE SetDragCursor NOTIFY dragCursorChanged)
  Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
  Q_PROPERTY(bool Visible READ Visible WRITE setVisible NOTIFY visibleChanged)
  /// The position in Forsyth-Edwards Notation; writing it starts a game from
  /// there (see setFen).
  Q_PROPERTY(QString Fen READ fen WRITE setFen NOTIFY fenChanged)

  friend class TChessBrdPrivate;
  /// First, because the event references below are bound to objects it holds.
  std::unique_ptr<TChessBrdPrivate> const d;

 public:
  // ---- The published properties' types in Qt's property system. A form
  // designer offers a choice or a set of check boxes for them, writes their
  // keys into form files (as zarbel::TChessBrd::Key) and uic passes those to
  // the setters below. Each mirrors one of the board's own types with the
  // same names; the C++ getters and setters keep the board's own types.
  /// The built-in piece sets, as StandardSet.
  enum PieceSet { Size16, Size32, Size40, Size64, Size80, SizeKelt36, SizeOrvan40 };
  Q_ENUM(PieceSet)
  /// The engine thread's priorities, as TThreadPriority.
  enum Priority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };
  Q_ENUM(Priority)
  /// One side of the frame as a bit of CoordSides: the bit of a CoordSet.
  enum CoordSide { West = 1 << 0, North = 1 << 1, East = 1 << 2, South = 1 << 3 };
  /// The sides of the frame that carry labels, as CoordSet (unknown bits kept).
  Q_DECLARE_FLAGS(CoordSides, CoordSide)
  Q_FLAG(CoordSides)
  /// One castling as a bit of Castlings: the bit of a CastleSet.
  enum Castling {
    WhiteKingSide = 1 << 0,
    WhiteQueenSide = 1 << 1,
    BlackKingSide = 1 << 2,
    BlackQueenSide = 1 << 3
  };
  /// The castlings still allowed, as CastleSet (unknown bits kept).
  Q_DECLARE_FLAGS(Castlings, Castling)
  Q_FLAG(Castlings)
  /// The dash patterns of the grid lines, as TPenStyle.
  enum PenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
  Q_ENUM(PenStyle)
  /// How the grid lines combine with the surface, as TPenMode.
  enum PenMode {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
  };
  Q_ENUM(PenMode)

  /// Builds a board with its defaults: 368 x 368 pixels, 40-pixel squares, a
  /// 24-pixel black frame, the built-in 40-pixel pieces, the initial position.
  /// `parent` is the containing window. With `designMode` the board is being
  /// edited, not played: there is no engine thread and repaints raise no
  /// OnPaint.
  explicit TChessBrd(QWidget* parent = nullptr, bool designMode = false);
  /// Ends the engine thread first, before anything it reads is freed.
  ~TChessBrd() override;

  TChessBrd(const TChessBrd&) = delete;
  TChessBrd& operator=(const TChessBrd&) = delete;

  /// True when the board was built for a form designer: no engine thread,
  /// no OnPaint.
  bool DesignMode() const;

  // ---- Game events (empty = no handler). Each is a reference to the board's
  // own event object, valid as long as the board; assign to it as to a field.
  // The game model raises the same objects, so that whether one has a
  // handler stays visible to it (a mate or draw marks the game over only when handled). Those of
  // one move are raised in this order: OnLegalMove, OnCapture, OnPromotion,
  // OnCastle, OnCheck, OnMate or OnStaleMate, OnNoMatingMaterial,
  // OnThreefoldPosition, OnDraw, OnPaint.
  /// A piece was taken: after OnLegalMove, with the taken piece's letter
  /// (for en passant, after OnPromotion's place in the order).
  TCaptureEvent& OnCapture;
  /// The move was a castling; the rook stands on its new square.
  TMoveEvent& OnCastle;
  /// The side now to move is in check.
  TMoveEvent& OnCheck;
  /// Stalemate, too little material or a threefold repetition came about.
  /// With a handler the game is over (GameOver); without one play goes on.
  TNotifyEvent& OnDraw;
  /// A drag of a piece ended without a move (dropped where the piece may not
  /// go, or cancelled); the square is the one it came from and is back on.
  TOneSquareEvent& OnIllegalMove;
  /// A move was made, by a person, by code or by the engine; the first event
  /// of every move, raised once the other side is to move.
  TMoveEvent& OnLegalMove;
  /// The side now to move is mated. With a handler the game is over
  /// (GameOver); without one only OnCheck tells of it.
  TMoveEvent& OnMate;
  /// Neither side has the material left to mate; raised after every such move.
  TNotifyEvent& OnNoMatingMaterial;
  /// Raised at the start of every full repaint (not in design mode) and at the
  /// end of every move.
  TNotifyEvent& OnPaint;
  /// A pawn reached the last rank. `NewPiece` arrives as PromotionPiece; the
  /// letter the handler leaves there is used now and for later promotions.
  TPromotionEvent& OnPromotion;
  /// The side now to move has no legal move and is not in check.
  TMoveEvent& OnStaleMate;
  /// The position now on the board stood there at least twice before.
  TNotifyEvent& OnThreefoldPosition;

  // ---- Events of the widget side, each raised before the board's own work.
  /// A left-button press and release on the board.
  TNotifyEvent& OnClick;
  /// A double click on the board.
  TNotifyEvent& OnDblClick;
  /// Something was dropped on the board; `Source` is the control dragged from.
  TDragDropEvent& OnDragDrop;
  /// Something is dragged over the board; the handler may set `Accept`.
  TDragOverEvent& OnDragOver;
  /// A drag that began on the board ended; `Target` is null after a cancel.
  TEndDragEvent& OnEndDrag;
  /// A drag of a piece begins.
  TStartDragEvent& OnStartDrag;
  /// A mouse button went down over the board, in widget coordinates.
  TMouseEvent& OnMouseDown;
  /// The pointer moved over the board.
  TMouseMoveEvent& OnMouseMove;
  /// A mouse button was released.
  TMouseEvent& OnMouseUp;

  // ---- Published properties.
  /// Slide moves that were not just dropped with the mouse.
  bool AnimateMoves() const;
  /// Switches sliding on or off; no repaint.
  void SetAnimateMoves(bool value);
  /// Least duration of one one-pixel step of a slide in ms; 0 or less: none.
  int AnimationDelay() const;
  /// Stores the delay; the next slide uses it.
  void SetAnimationDelay(int value);
  /// True when lines are drawn between the squares, with LineStyle.
  bool BoardLines() const;
  /// Stores and repaints.
  void SetBoardLines(bool value);
  /// Tiled over the frame when present (width and height above 0).
  const QImage& BorderBitmap() const;
  /// Copies the picture (empty: the frame is filled with BorderColor) and repaints.
  void SetBorderBitmap(const QImage& picture);
  /// The colour of the frame where no BorderBitmap covers it.
  TColor BorderColor() const;
  /// Stores and repaints.
  void SetBorderColor(TColor color);
  /// The castlings not yet ruled out by a king or rook move.
  CastleSet CastlingAllowed() const;
  /// Written without stopping the engine; a sleeping engine looks again.
  void SetCastlingAllowed(CastleSet set);
  /// The font of the coordinate labels on the frame.
  const TFont& CoordFont() const;
  /// Copies the font and repaints.
  void SetCoordFont(const TFont& font);
  /// The number of the move in progress, 1 at the start of a game.
  int CurrentMove() const;
  /// Ignored: the move number changes only through play and navigation.
  void SetCurrentMove(int value);
  /// The board's own custom piece set (empty: the built-in set is used).
  const QImage& CustomPieceSet() const;
  /// A present picture with the wrong proportions is refused silently; an
  /// empty one returns to the built-in set. Repaints.
  void SetCustomPieceSet(const QImage& picture);
  /// The sides of the frame that carry coordinate labels.
  CoordSet DisplayCoords() const;
  /// Stores and repaints.
  void SetDisplayCoords(CoordSet sides);
  /// The square a pawn may take en passant on; None when there is none.
  Square EnPassant() const;
  /// A6..H6 or A3..H3 is stored (the engine is stopped first); any other value is
  /// ignored.
  void SetEnPassant(Square sq);
  /// The pen of the lines between the squares (see BoardLines).
  const TPen& LineStyle() const;
  /// Copies the pen and repaints.
  void SetLineStyle(const TPen& pen);
  /// The 64 characters of squares A8..H1.
  QString Position() const;
  /// Any text: see ChessGame::SetPosition. Characters beyond Latin-1 count as
  /// no piece. Ends with a full repaint.
  void SetPosition(const QString& text);
  /// The same for a text of bytes.
  void SetPosition(std::string_view text);
  /// True when a person may resize the board by dragging its lower right corner.
  bool Resizable() const;
  /// Stores the value only.
  void SetResizable(bool value);
  /// The least side in pixels that resizing with the mouse gives.
  int ResizeMinSize() const;
  /// Stores the smaller of `value` and ResizeMaxSize.
  void SetResizeMinSize(int value);
  /// The greatest side in pixels that resizing with the mouse gives.
  int ResizeMaxSize() const;
  /// Stores the larger of `value` and ResizeMinSize.
  void SetResizeMaxSize(int value);
  /// Width of the frame around the squares in pixels.
  int SizeOfBorder() const;
  /// Stores the value (also as BoardLeft and BoardTop) and sets the width to
  /// 8 * SizeOfSquare + 2 * value; the repaint that follows a real change of
  /// width takes the mean of width and height.
  void SetSizeOfBorder(int value);
  /// Side of one square; every full repaint derives it from the size.
  int SizeOfSquare() const;
  /// Stores the value and sets the width to 8 * value + 2 * SizeOfBorder.
  void SetSizeOfSquare(int value);
  /// The colour of the dark squares where no SquareDark picture covers them.
  TColor SquareColorDark() const;
  /// Stores and repaints.
  void SetSquareColorDark(TColor color);
  /// The colour of the light squares where no SquareLight picture covers them.
  TColor SquareColorLight() const;
  /// Stores and repaints.
  void SetSquareColorLight(TColor color);
  /// The picture of a dark square (empty: SquareColorDark is used).
  const QImage& SquareDark() const;
  /// Copies the picture and repaints.
  void SetSquareDark(const QImage& picture);
  /// The picture of a light square (empty: SquareColorLight is used).
  const QImage& SquareLight() const;
  /// Copies the picture and repaints.
  void SetSquareLight(const QImage& picture);
  /// The built-in piece set in use while no valid CustomPieceSet is set.
  StandardSet StandardSize() const;
  /// Stores the set (any ordinal), loads its picture and rebuilds the piece
  /// images (a valid custom set stays in force), then repaints.
  void SetStandardSize(StandardSet set);
  /// False: rank 8 at the top, file a on the left. True: turned by 180 degrees.
  bool WhiteOnTop() const;
  /// Stores and repaints the board the chosen way round.
  void SetWhiteOnTop(bool value);
  /// True when White is to move.
  bool WhiteToMove() const;
  /// Stops the engine, then stores the side to move; nothing else changes.
  void SetWhiteToMove(bool white);
  /// Pointer shape while a dragged piece may be dropped at the pointer.
  TCursor DragCursor() const;
  /// Stores; the next drag shows it.
  void SetDragCursor(TCursor cursor);
  /// Drags begin only as the board itself decides; the value is kept only.
  TDragMode DragMode() const;
  /// Stores the mode only.
  void SetDragMode(TDragMode mode);

  // ---- Engine.
  /// True when the engine plays White's moves.
  bool ComputerPlaysWhite() const;
  /// StopThinking, store, ResumeThinking (also when the value is unchanged).
  void SetComputerPlaysWhite(bool value);
  /// True when the engine plays Black's moves.
  bool ComputerPlaysBlack() const;
  /// StopThinking, store, ResumeThinking (also when the value is unchanged).
  void SetComputerPlaysBlack(bool value);
  /// True while the engine searches; False without an engine thread.
  bool Thinking() const;
  /// Ignored.
  void SetThinking(bool);
  /// How many half-moves deep the engine searches, 1..8.
  int SearchDepth() const;
  /// Limited to 1..8; the next search uses it.
  void SetSearchDepth(int depth);
  /// The scheduling priority of the engine thread.
  TThreadPriority ThinkingPriority() const;
  /// Stores; the engine thread takes it at once (a refused raise is ignored).
  void SetThinkingPriority(TThreadPriority priority);
  /// Asks the engine to stop and waits until it is parked; returns at once
  /// without an engine or while GameOver is set.
  void StopThinking();
  /// Lets the engine run again (nothing in design mode).
  void ResumeThinking();

  // ---- The published properties' setters under the names that code
  // generated from form files (uic) calls: "set" and the property's name,
  // taking the property's Qt type. Each does what the board's own setter
  // does (the picture, colour and font ones repaint at once).
  ///@{
  /// The property's setter under the name uic's generated code calls.
  void setAnimateMoves(bool value);
  void setAnimationDelay(int value);
  void setBoardLines(bool value);
  void setBorderBitmap(const QPixmap& picture);
  void setBorderColor(const QColor& color);
  void setCastlingAllowed(Castlings set);
  void setComputerPlaysBlack(bool value);
  void setComputerPlaysWhite(bool value);
  void setThinking(bool value);
  void setCurrentMove(int value);
  void setCustomPieceSet(const QPixmap& picture);
  void setDisplayCoords(CoordSides sides);
  void setEnPassant(int value);
  void setPosition(const QString& value);
  void setResizable(bool value);
  void setResizeMinSize(int value);
  void setResizeMaxSize(int value);
  void setSearchDepth(int value);
  void setSizeOfBorder(int value);
  void setSizeOfSquare(int value);
  void setSquareColorDark(const QColor& color);
  void setSquareColorLight(const QColor& color);
  void setSquareDark(const QPixmap& picture);
  void setSquareLight(const QPixmap& picture);
  void setStandardSize(PieceSet set);
  void setWhiteOnTop(bool value);
  void setWhiteToMove(bool value);
  void setThinkingPriority(Priority priority);
  void setDragCursor(qint16 value);
  ///@}
  /// Sets CoordFont's family, size (given in pixels or points), weight,
  /// slant, underline and strike-out from `font`; its colour stays. Fixed
  /// pitch in `font` gives fpFixed; without it a fixed pitch becomes fpDefault
  /// and the others stay. Repaints as SetCoordFont does.
  void setCoordFont(const QFont& font);
  /// Sets CoordFont's colour, which a QFont does not hold; repaints as
  /// SetCoordFont does.
  void setCoordFontColor(const QColor& color);
  ///@{
  /// One part of LineStyle; like SetLineStyle, copies the pen with the change
  /// and repaints. Any value is stored as given (a style or mode as its byte).
  void setLineStyleColor(const QColor& color);
  void setLineStyleWidth(int width);
  void setLineStyleStyle(PenStyle style);
  void setLineStyleMode(PenMode mode);
  ///@}

  // ---- Filling the board's own objects directly, as stored settings are
  // loaded.
  ///@{
  /// Copies the content into the board's own object; nothing is repainted or
  /// rebuilt (the next full repaint, or for the custom set the next
  /// BuildPieceImages, takes it up). A custom set is taken as it is, valid or
  /// not.
  void FillBorderBitmap(const QImage& picture);
  void FillSquareLight(const QImage& picture);
  void FillSquareDark(const QImage& picture);
  void FillCustomPieceSet(const QImage& picture);
  void FillCoordFont(const TFont& font);
  ///@}
  /// The family, pixel or point size, weight, slant and pitch of `font`, in
  /// `color`.
  void FillCoordFont(const QFont& font, TColor color);
  /// Copies the pen into the board's own; nothing is repainted.
  void FillLineStyle(const TPen& pen);

  // ---- Game operations, forwarded to the game model.
  /// Initial position, White to move, move 1; then a full repaint.
  void NewGame();
  /// Like NewGame without the repaint: the game's initial state, nothing painted.
  void ResetGame();
  /// True when the side to move may play the piece on `from` to `to`; changes nothing.
  bool IsLegalMove(Square from, Square to) const;
  /// Checks, records, makes and reports one move without stopping the engine. False,
  /// with nothing changed, for an illegal move.
  bool DoMove(Square from, Square to);
  /// Plays a move from code: stops the engine, DoMove, lets the engine go on. DoMove's
  /// result.
  bool MakeMove(Square from, Square to);
  /// Appends one line per recorded half-move to `list`.
  void GetMoveList(QStringList& list) const;
  /// The same, as byte texts.
  void GetMoveList(std::vector<std::string>& list) const;
  /// Goes back one half-move; false, with nothing changed, at the start of the record.
  bool TakeBackMove();
  /// Shows the recorded position of move `moveNumber` with the given side to move,
  /// repainting the changed squares. False, with nothing changed, when the record holds
  /// no such position.
  bool GoToMove(int moveNumber, bool white);
  /// True once a mate or draw was announced to a handler, until the next move.
  bool GameOver() const;
  /// The letter a promoting pawn turns into ("q" at first), upper- or lower-cased by
  /// the pawn's side.
  char PromotionPiece() const;
  /// Stores the letter for the next promotions.
  void SetPromotionPiece(char letter);

  // ---- Geometry.
  /// The left edge of the squares in widget pixels (the frame's width).
  int BoardLeft() const;
  /// The top edge of the squares in widget pixels (the frame's height).
  int BoardTop() const;
  /// Sets the width; a real change leads to a full repaint soon after (not at
  /// once). The height is left alone. Values are kept within 0..kMaxExtent.
  void SetWidth(int value);
  /// The same for the height; the width is left alone.
  void SetHeight(int value);
  /// Widths and heights are never larger than this.
  static constexpr int kMaxExtent = 4096;
  /// The square under control pixel (x, y); None outside the grid (and always
  /// while the squares have no size).
  Square PixelToSquare(int x, int y) const;
  /// The top-left pixel of a board square in control coordinates. A value that
  /// is no board square answers the grid's top-left corner.
  QPoint SquareToPixel(Square sq) const;
  /// True once the first full repaint has happened.
  bool FirstPaintDone() const;

  // ---- Layouts. Without FitToWidget the board chooses its own size as
  // above, resizing itself (after the repaint that chose the size, never
  // while painting) to 8 * SizeOfSquare + 2 * SizeOfBorder, with the square
  // from the mean of width and height; a container that puts the old size
  // straight back (a scroll area with a resizable widget) keeps it. With
  // FitToWidget the widget's size belongs to its layout: the board is the
  // largest square within ResizeMinSize..ResizeMaxSize that fits into it,
  // centred; SizeOfSquare then follows the space, the size properties set
  // only the size the board asks for, and the corner resize is off.
  Q_PROPERTY(bool FitToWidget READ FitToWidget WRITE SetFitToWidget NOTIFY fitToWidgetChanged)

 public:
  /// True when the board fits itself into the space its layout gives it.
  bool FitToWidget() const;
  /// Stores, updates the size policy (expanding while on) and repaints at
  /// once; emits fitToWidgetChanged when the value changes.
  void SetFitToWidget(bool value);
  /// The setter under the name uic's generated code calls.
  void setFitToWidget(bool value);
  /// The board's natural size: 8 * SizeOfSquare + 2 * SizeOfBorder, square.
  /// While FitToWidget is on, SizeOfSquare here is the value last set (the
  /// drawn squares follow the space instead).
  QSize sizeHint() const override;
  /// The least sensible size: one pixel per square, and not below
  /// ResizeMinSize.
  QSize minimumSizeHint() const override;
  /// True: the board is square.
  bool hasHeightForWidth() const override;
  /// As much as `width`; with FitToWidget within minimumSizeHint and
  /// ResizeMaxSize.
  int heightForWidth(int width) const override;

 Q_SIGNALS:
  /// FitToWidget changed to `fit`.
  void fitToWidgetChanged(bool fit);

 public:
  // ---- A board at any size. With FitToWidget the squares follow the room;
  // the pieces are then drawn at the squares' size (ScalePieces), lines and
  // coordinate labels follow the squares, and the frame may too
  // (ScaleFrame). The chosen set decides the pieces' look: a built-in set's
  // own design drawn from the program's vector outlines (the 16- to
  // 80-pixel sets share one line drawing, SizeKelt36 is carved wood,
  // SizeOrvan40 polished), a custom picture's pieces scaled smoothly, or a
  // set of SVG files (PieceSetFolder). Without FitToWidget the board draws
  // the sets' pictures at their own size, pixel for pixel as always; only an
  // SVG set, which has no size of its own, is drawn at the squares' size
  // there too. These settings are C++ getters and setters with a
  // notification each; they are not among the Qt properties that forms
  // store.

  /// True (the default) when a fitted board draws its pieces at the squares'
  /// size; false: the chosen set's pictures at their own size.
  bool ScalePieces() const;
  /// Stores and repaints; emits scalePiecesChanged when the value changes.
  void SetScalePieces(bool value);
  /// True when a fitted board's frame keeps its proportion to the squares
  /// (SizeOfBorder to SizeOfSquare as set); false (the default): the frame is
  /// SizeOfBorder wide at every size.
  bool ScaleFrame() const;
  /// Stores and repaints; emits scaleFrameChanged when the value changes.
  void SetScaleFrame(bool value);
  /// The folder of the SVG piece set in force; empty for none.
  QString PieceSetFolder() const;
  /// Loads a piece set from `folder` (a local folder or a resource folder
  /// such as ":/pieces/mine"): the twelve files wK.svg wQ.svg wR.svg wB.svg
  /// wN.svg wP.svg bK.svg bQ.svg bR.svg bB.svg bN.svg bP.svg, as web boards'
  /// piece themes name them. Each must be there, at most 512 KiB, an SVG
  /// picture and self-contained (no reference to other files or the
  /// network). False, with the set in force unchanged and the reason in
  /// `error` (when given) and in a qWarning, for a folder that fails; an
  /// empty folder returns to the chosen set. Repaints.
  bool loadPieceSetFolder(const QString& folder, QString* error = nullptr);
  /// loadPieceSetFolder as the property's writer: a refused folder changes
  /// nothing (the warning tells why).
  void setPieceSetFolder(const QString& folder);

 Q_SIGNALS:
  /// ScalePieces changed to `value`.
  void scalePiecesChanged(bool value);
  /// ScaleFrame changed to `value`.
  void scaleFrameChanged(bool value);
  /// Another SVG piece set came into force from `folder` (empty: none).
  void pieceSetFolderChanged(const QString& folder);

 public:
  // ---- Beyond the drag: moves by click and by keys, a choice of the piece
  // a pawn becomes, marks under the pieces (the last move, the king in
  // check, the selected piece and where it may go, the keyboard cursor) and
  // arrows and circles drawn with the right button. Each is off on a new
  // board, so that the board behaves and looks as described above until a
  // program switches it on. A screen reader reads the board whatever these
  // say: a table of 64 cells named by square and piece ("e4, white pawn"),
  // the position as its description, and each move as a sentence ("Black:
  // knight g8 to f6, check") that becomes the board's accessible name.
  /// A press and release on a piece selects it; a press on a square it may
  /// go to makes the move; a press elsewhere, or on the piece again, drops
  /// the selection. Dragging works as always.
  Q_PROPERTY(bool ClickMoves READ ClickMoves WRITE SetClickMoves NOTIFY clickMovesChanged)
  /// The board takes the focus (Tab, a click); the arrow keys move a cursor
  /// as the board is shown, Space or Enter takes up the piece under it and
  /// puts it down, Escape puts it back.
  Q_PROPERTY(
      bool KeyboardMoves READ KeyboardMoves WRITE SetKeyboardMoves NOTIFY keyboardMovesChanged)
  /// A pawn that reaches the last rank (dropped, clicked or put down by
  /// keys) shows the queen, knight, rook and bishop over its square; a click
  /// or a key (arrows and Enter, or Q, N, R, B) takes one, Escape or a click
  /// elsewhere takes the move back. OnPromotion and promoted() report the
  /// piece chosen. Off: PromotionPiece, as always. The computer's
  /// promotions are not affected.
  Q_PROPERTY(bool PromotionChoice READ PromotionChoice WRITE SetPromotionChoice NOTIFY
                 promotionChoiceChanged)
  ///@{
  /// Marks under the pieces, each with its colour (the alpha blends it with
  /// the square): the last move's two squares; the king in check; the
  /// selected or dragged piece's square; the squares it may go to (a dot on
  /// an empty square, a ring around a piece it would take); the keyboard
  /// cursor (while the board has the focus).
  Q_PROPERTY(bool ShowLastMove READ ShowLastMove WRITE SetShowLastMove NOTIFY marksChanged)
  Q_PROPERTY(QColor LastMoveColor READ LastMoveColor WRITE SetLastMoveColor NOTIFY marksChanged)
  Q_PROPERTY(bool ShowCheck READ ShowCheck WRITE SetShowCheck NOTIFY marksChanged)
  Q_PROPERTY(QColor CheckColor READ CheckColor WRITE SetCheckColor NOTIFY marksChanged)
  Q_PROPERTY(bool ShowSelection READ ShowSelection WRITE SetShowSelection NOTIFY marksChanged)
  Q_PROPERTY(QColor SelectionColor READ SelectionColor WRITE SetSelectionColor NOTIFY marksChanged)
  Q_PROPERTY(bool ShowLegalMoves READ ShowLegalMoves WRITE SetShowLegalMoves NOTIFY marksChanged)
  Q_PROPERTY(
      QColor LegalMoveColor READ LegalMoveColor WRITE SetLegalMoveColor NOTIFY marksChanged)
  Q_PROPERTY(bool ShowCursor READ ShowCursor WRITE SetShowCursor NOTIFY marksChanged)
  Q_PROPERTY(QColor CursorColor READ CursorColor WRITE SetCursorColor NOTIFY marksChanged)
  ///@}
  /// The right button dragged from square to square draws an arrow, a right
  /// click a circle; the same again takes it away. Shift or Ctrl draws red,
  /// Alt blue, both yellow, none green. Also shows those added from code.
  Q_PROPERTY(bool DrawArrows READ DrawArrows WRITE SetDrawArrows NOTIFY drawArrowsChanged)
  /// Arrows and circles stay when a move is made; off, a move clears them.
  Q_PROPERTY(bool KeepArrows READ KeepArrows WRITE SetKeepArrows NOTIFY drawArrowsChanged)
  /// The language of what a screen reader hears: "en", "de", or empty for
  /// the default locale's (English where the board ships no translation).
  Q_PROPERTY(QString SpeechLanguage READ SpeechLanguage WRITE SetSpeechLanguage NOTIFY
                 speechLanguageChanged)

 public:
  ///@{
  /// ClickMoves, KeyboardMoves and PromotionChoice: each setter stores the
  /// value and drops a selection or a choice it ends. SetKeyboardMoves also
  /// sets the focus policy: a strong focus while on, none while off.
  bool ClickMoves() const;
  void SetClickMoves(bool value);
  bool KeyboardMoves() const;
  void SetKeyboardMoves(bool value);
  bool PromotionChoice() const;
  void SetPromotionChoice(bool value);
  ///@}
  ///@{
  /// The marks and their colours; each setter repaints the squares the
  /// mark changes and emits marksChanged() when the value changed.
  bool ShowLastMove() const;
  void SetShowLastMove(bool value);
  QColor LastMoveColor() const;
  void SetLastMoveColor(const QColor& color);
  bool ShowCheck() const;
  void SetShowCheck(bool value);
  QColor CheckColor() const;
  void SetCheckColor(const QColor& color);
  bool ShowSelection() const;
  void SetShowSelection(bool value);
  QColor SelectionColor() const;
  void SetSelectionColor(const QColor& color);
  bool ShowLegalMoves() const;
  void SetShowLegalMoves(bool value);
  QColor LegalMoveColor() const;
  void SetLegalMoveColor(const QColor& color);
  bool ShowCursor() const;
  void SetShowCursor(bool value);
  QColor CursorColor() const;
  void SetCursorColor(const QColor& color);
  ///@}
  ///@{
  /// DrawArrows and KeepArrows; switching DrawArrows off hides the arrows
  /// and circles (they are kept) and leaves the right button to dragging.
  bool DrawArrows() const;
  void SetDrawArrows(bool value);
  bool KeepArrows() const;
  void SetKeepArrows(bool value);
  ///@}
  ///@{
  /// SpeechLanguage: any text is stored; a language without shipped texts
  /// speaks English.
  QString SpeechLanguage() const;
  void SetSpeechLanguage(const QString& language);
  ///@}

  /// An arrow between two squares, or a circle when both are the same.
  struct Arrow {
    Square from = Square::None;  ///< where it starts
    Square to = Square::None;    ///< where it points
    QColor color;                ///< its colour, with the alpha it is drawn with
  };
  /// Adds an arrow (a circle when `from` equals `to`), or recolours the one
  /// between these squares; an invalid colour is the green brush. False for
  /// squares off the board.
  bool AddArrow(Square from, Square to, const QColor& color = QColor());
  /// False when there is none between these squares.
  bool RemoveArrow(Square from, Square to);
  /// Takes every arrow and circle away.
  void ClearArrows();
  /// In the order they were drawn.
  QList<Arrow> Arrows() const;
  /// Adds the arrows and circles a PGN comment holds ("[%cal Ge2e4,Rd8h4]",
  /// "[%csl Yd5]"); answers how many.
  int AddArrowsOfComment(const QString& comment);
  /// The square of the keyboard cursor (a1 at first).
  Square KeyboardCursor() const;
  /// Puts the keyboard cursor on a board square; other values are ignored.
  void SetKeyboardCursor(Square sq);
  /// The sentence of the last move, as a screen reader hears it; empty
  /// before the first move of a game.
  QString MoveAnnouncement() const;

 Q_SIGNALS:
  ///@{
  /// ClickMoves, KeyboardMoves, PromotionChoice and SpeechLanguage changed
  /// to the value given.
  void clickMovesChanged(bool value);
  void keyboardMovesChanged(bool value);
  void promotionChoiceChanged(bool value);
  void speechLanguageChanged(const QString& language);
  ///@}
  /// A mark was switched on or off or given another colour.
  void marksChanged();
  /// DrawArrows or KeepArrows changed.
  void drawArrowsChanged();
  /// The arrows or circles changed: drawn or taken away by the person,
  /// cleared by a move, or changed from code.
  void arrowsChanged();

 public:
  // ---- Painting. Each draws into the surface at once.
  /// The whole board: raises OnPaint (not in design mode), lets the engine
  /// run after the first full repaint, then draws frame, squares and pieces.
  void PaintBoard();
  /// The frame with its picture or colour and its labels.
  void PaintBorder();
  /// Every square's background, then the grid lines.
  void PaintSquares();
  /// Every piece on its square.
  void PaintPieces();
  /// The square's background as if it were empty. Non-squares: nothing.
  void PaintSquare(Square sq);
  /// The piece of `letter` on `sq`, centred, over what is there. A character
  /// that is no piece letter, or a non-square, draws nothing.
  void DrawPiece(Square sq, char letter);
  /// The lines between the squares again, after single squares were painted.
  void DrawGridLines();
  /// What the board shows: an image of the widget's size in device pixels
  /// after the last full repaint, with the device pixel ratio it was painted
  /// for (at a ratio of 1, one pixel per logical pixel).
  const QImage& Surface() const;

  // ---- Piece sets.
  /// Six cells across, four down: 2 * width == 3 * height, both above 0.
  static bool IsValidPieceSet(const QImage& picture);
  /// Index of the letter's image among the twelve piece images, or -1 for a character that
  /// is no piece letter.
  int PieceImageIndex(char letter) const;
  /// The side of the piece images in pixels.
  int PieceImageSize() const;
  /// Draws the letter's image with its top-left corner at (x, y): only the
  /// piece's own pixels change. A character that is no piece draws nothing.
  void DrawPieceImage(char letter, int x, int y);

  // ---- The game in and out, in the forms other chess programs read.
  /// The position as FEN: squares, side to move, castlings, en-passant
  /// square (after every two-square advance), the half-move clock and the
  /// move number (the record's move number, counted on from the move number
  /// of the FEN or PGN the game was loaded from).
  QString fen() const;
  /// Starts a game from a position in FEN, as NewGame does from the initial
  /// one: the record is emptied, the board repainted, and the engine moves if
  /// it is its turn. A text that is no valid FEN, or a position that cannot
  /// arise in a game, changes nothing; use loadFen to learn why.
  void setFen(const QString& text);
  /// setFen that reports: false, with nothing changed and the reason in
  /// `error` (when given), for a text that is no valid FEN or a position
  /// that cannot arise in a game: not exactly one king of each colour, the
  /// side not to move in check, a pawn on the first or last rank, more than
  /// 8 pawns or 16 pieces of a side. Castling rights whose king or rook is
  /// not on its square, and an en-passant square that no two-square advance
  /// can have made, are dropped. The counters are kept; the tags become
  /// those of a new game.
  bool loadFen(const QString& text, QString* error = nullptr);
  /// The game as PGN: the seven tag roster and the game's other tags (with
  /// SetUp and FEN when the game did not start from the initial position),
  /// the moves in standard algebraic notation with move numbers, and the
  /// result (the rules' for a game ended on the board, else the Result tag's
  /// while the moves are those it was given for); lines of at most 80
  /// characters.
  QString pgn() const;
  /// Replaces the game with the first game in `text` (PGN or bare
  /// movetext), with its tags and result, without a sound or move event per
  /// move: the record equals the one the same moves played one by one would
  /// leave, the board shows the end of it, and one positionChanged() tells
  /// of it. A record that goes on after a threefold repetition loads; play
  /// then follows the rules from the position shown. False, with nothing
  /// changed and the reason in `error` (the move number and the token where
  /// a move or token is at fault), for a text that cannot be read, an
  /// illegal or ambiguous move, or a token that is no PGN.
  bool loadPgn(const QString& text, QString* error = nullptr);
  /// The recorded moves up to the shown position in standard algebraic
  /// notation ("e4", "Nf3", "O-O", "exd8=Q+").
  QStringList sanMoves() const;

  // ---- The game's tags, as pgn() writes them. A new game has the seven-tag
  // roster with unknown values ("?", "????.??.??", "*"); a loaded one its
  // own tags, in order. pgnTagsChanged() tells of changes.
  /// The names in writing order: the roster, then the others.
  QStringList pgnTagNames() const;
  /// The value of a tag; empty for one the game does not have. "Result" is
  /// the result pgn() writes.
  QString pgnTag(const QString& name) const;
  /// Sets a tag (adding it after the others when new). False, changing
  /// nothing, for a name PGN does not allow (letters, digits and "_",
  /// beginning with a letter or digit), for SetUp and FEN (they follow from
  /// the game), and for a Result other than "1-0", "0-1", "1/2-1/2" or "*".
  /// A result set here holds until the moves change.
  bool setPgnTag(const QString& name, const QString& value);
  /// Takes a tag beyond the roster away, or gives a roster tag its unknown
  /// value again. False when there was nothing to take.
  bool removePgnTag(const QString& name);

  // ---- Texts of many games, as PGN files hold them.
  /// The number of games in `text`.
  static int pgnGameCount(const QString& text);
  /// The tags of every game in `text`, one map of name to value per game,
  /// for a list to choose from. Fast: the moves are not read.
  static QList<QVariantMap> pgnGameTags(const QString& text);
  /// loadPgn of game `index` (counted from 0) of `text`.
  bool loadPgnGame(const QString& text, int index, QString* error = nullptr);
  /// The text of a PGN file's bytes: UTF-8 when they are valid UTF-8, else
  /// Latin-1.
  static QString pgnTextFromBytes(const QByteArray& bytes);

  // ---- Mouse input and dragging.
  /// The square where the last drag began; kept after the drag.
  Square DragFromSquare() const;
  /// The square of the last accepted drop; kept after the drop.
  Square DropSquare() const;
  /// True while a person resizes the board with the mouse.
  bool Resizing() const;
  /// The board's pointer shape.
  TCursor Cursor() const;
  /// Stores and shows the pointer shape.
  void SetCursor(TCursor cursor);

 Q_SIGNALS:
  // ---- Each event of the board as a Qt signal too, emitted right after the
  // event (whether or not the event has a handler; a connection never counts
  // as one). Squares are zarbel::Square, as the operations take them
  // (MakeMove(from, to) accepts what legalMove gives); pieces are letters.
  /// After OnLegalMove: a move was made.
  void legalMove(zarbel::Square from, zarbel::Square to);
  /// After OnCapture: `piece` is the letter of the piece taken.
  void captured(zarbel::Square from, zarbel::Square to, QChar piece);
  /// After OnPromotion: `piece` is the letter the pawn turned into.
  void promoted(zarbel::Square from, zarbel::Square to, QChar piece);
  /// After OnCastle.
  void castled(zarbel::Square from, zarbel::Square to);
  /// After OnCheck: `square` is the square of the king in check.
  void check(zarbel::Square square);
  /// At a mate, after OnMate's place (also when OnMate has no handler).
  void mate(zarbel::Square from, zarbel::Square to);
  /// After OnStaleMate.
  void stalemate(zarbel::Square from, zarbel::Square to);
  /// After OnNoMatingMaterial.
  void insufficientMaterial();
  /// After OnThreefoldPosition.
  void threefoldRepetition();
  /// At a draw by stalemate, material or repetition, after OnDraw's place
  /// (also when OnDraw has no handler).
  void draw();
  /// After OnPaint.
  void painted();
  /// After the last event of a move (painted): the move is made and
  /// recorded; `san` names it in standard algebraic notation ("e4", "Nxf7+",
  /// "O-O").
  void moveMade(zarbel::Square from, zarbel::Square to, const QString& san);
  /// After the last event of a move that ended the game by the rules:
  /// `result` is "1-0", "0-1" or "1/2-1/2"; `reason` is "mate", "stalemate",
  /// "threefold repetition" or "insufficient material".
  void gameOver(const QString& result, const QString& reason);
  /// After OnIllegalMove: the dragged piece went back to `square`.
  void illegalMove(zarbel::Square square);
  ///@{
  /// After OnClick and OnDblClick.
  void clicked();
  void doubleClicked();
  ///@}
  ///@{
  /// After OnMouseDown, OnMouseMove and OnMouseUp: `button` is a TMouseButton,
  /// `shift` a set of TShiftBits, in widget coordinates.
  void mousePressed(int button, int shift, int x, int y);
  void mouseMoved(int shift, int x, int y);
  void mouseReleased(int button, int shift, int x, int y);
  ///@}
  ///@{
  /// After OnStartDrag, OnEndDrag, OnDragDrop and OnDragOver; `state` is a
  /// TDragState. The handler of OnDragOver alone decides whether to accept.
  void dragStarted();
  void dragEnded(QObject* target, int x, int y);
  void dropped(QObject* source, int x, int y);
  void draggedOver(QObject* source, int x, int y, int state);
  ///@}

  // ---- Property notifications.
  ///@{
  /// The property of the same name changed: each is emitted once per real
  /// change, however it came about (a setter, a move, a take-back, the
  /// engine), never for a value that stayed the same. Those with an argument
  /// carry the new value; coordFontChanged() stands for CoordFont and its
  /// colour, lineStyleChanged() for every part of LineStyle,
  /// resizeLimitsChanged() for ResizeMinSize and ResizeMaxSize, and
  /// thinkingChanged() for the engine beginning or ending a search.
  void animateMovesChanged(bool value);
  void animationDelayChanged(int value);
  void boardLinesChanged(bool value);
  void borderBitmapChanged();
  void borderColorChanged();
  void castlingAllowedChanged();
  void computerPlaysBlackChanged(bool value);
  void computerPlaysWhiteChanged(bool value);
  void thinkingChanged(bool thinking);
  void coordFontChanged();
  void currentMoveChanged(int value);
  void customPieceSetChanged();
  void displayCoordsChanged();
  void enPassantChanged(int square);
  void lineStyleChanged();
  void positionChanged();
  void resizableChanged(bool value);
  void resizeLimitsChanged();
  void searchDepthChanged(int value);
  void sizeOfBorderChanged(int value);
  void sizeOfSquareChanged(int value);
  void squareColorDarkChanged();
  void squareColorLightChanged();
  void squareDarkChanged();
  void squareLightChanged();
  void standardSizeChanged();
  void whiteOnTopChanged(bool value);
  void whiteToMoveChanged(bool value);
  void thinkingPriorityChanged();
  void dragCursorChanged();
  void enabledChanged(bool value);
  void visibleChanged(bool value);
  void fenChanged(const QString& fen);
  /// The game's tags may have changed: set, taken away, loaded, reset by a
  /// new game, or the result changed by a move.
  void pgnTagsChanged();
  ///@}

 protected:
  ///@{
  /// Qt's events, turned into the board's own operations: paint copies the
  /// surface, resize and show lead to a full repaint, the mouse goes to the
  /// board's mouse handling.
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  /// The keys and the focus of KeyboardMoves.
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  ///@}

 private:
  /// Property readers for Qt's meta-object system, in the properties' Qt
  /// types; the writers are the set... functions above.
  QPixmap BorderBitmapPixmap() const;
  QColor BorderColorQt() const;
  Castlings CastlingAllowedFlags() const;
  QFont CoordFontQt() const;
  QColor CoordFontColorQt() const;
  QPixmap CustomPieceSetPixmap() const;
  CoordSides DisplayCoordsFlags() const;
  QColor LineStyleColorQt() const;
  int LineStyleWidth() const;
  PenStyle LineStyleStyleKey() const;
  PenMode LineStyleModeKey() const;
  QColor SquareColorDarkQt() const;
  QColor SquareColorLightQt() const;
  QPixmap SquareDarkPixmap() const;
  QPixmap SquareLightPixmap() const;
  PieceSet StandardSizeKey() const;
  Priority ThinkingPriorityKey() const;
  bool Visible() const;
  int EnPassantNumber() const;
  void SetEnPassantNumber(int sq);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TChessBrd::CoordSides)
Q_DECLARE_OPERATORS_FOR_FLAGS(TChessBrd::Castlings)

}  // namespace zarbel
