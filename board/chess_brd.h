#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_geometry.h"
#include "board/board_painter.h"
#include "board/board_types.h"
#include "board/drag_input.h"
#include "board/engine_link.h"
#include "board/move_animator.h"
#include "board/piece_image_list.h"
#include "board/piece_sets.h"
#include "engine/thread/chess_thread.h"
#include "engine/thread/thread_priority.h"
#include "game/chess_game.h"
#include "game/events.h"
#include "game/game_view.h"
#include "game/square.h"
#include "game/thinking_switch.h"
#include "game/tobject.h"
#include "toolkit/cursors.h"
#include "toolkit/drag_client.h"
#include "toolkit/floating_image.h"
#include "toolkit/graphics_objects.h"
#include "toolkit/input_types.h"
#include "toolkit/tcolor.h"

namespace zarbel {

/// The chess board component: one widget that holds a whole game. It owns the
/// game model (position, rules, record), the engine thread, and the view: it
/// paints the board, lets a person drag pieces, slides the engine's moves and
/// reports everything through its events. An application places one board,
/// sets its properties and answers its events.
///
/// The widget itself keeps the properties, the events and the order of work;
/// the parts it owns do the work: BoardGeometry (where things lie),
/// PieceSets (the piece pictures), BoardPainter (the surface and all
/// drawing), DragInput (mouse, resizing, dragging), MoveAnimator (the slide)
/// and EngineLink (the thinking thread).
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
class TChessBrd : public QWidget,
                  public TObject,
                  public GameView,
                  public ThinkingSwitch,
                  public DragClient {
  Q_OBJECT
  /// Published properties, in the order in which they are stored. Their types
  /// are those a form designer has editors for; the pen and the font appear
  /// as their parts (LineStyleColor... and CoordFont with CoordFontColor).
  Q_PROPERTY(bool AnimateMoves READ AnimateMoves WRITE SetAnimateMoves)
  Q_PROPERTY(int AnimationDelay READ AnimationDelay WRITE SetAnimationDelay)
  Q_PROPERTY(bool BoardLines READ BoardLines WRITE SetBoardLines)
  Q_PROPERTY(QPixmap BorderBitmap READ BorderBitmapPixmap WRITE setBorderBitmap)
  Q_PROPERTY(QColor BorderColor READ BorderColorQt WRITE setBorderColor)
  Q_PROPERTY(Castlings CastlingAllowed READ CastlingAllowedFlags WRITE setCastlingAllowed)
  Q_PROPERTY(bool ComputerPlaysBlack READ ComputerPlaysBlack WRITE SetComputerPlaysBlack)
  Q_PROPERTY(bool ComputerPlaysWhite READ ComputerPlaysWhite WRITE SetComputerPlaysWhite)
  Q_PROPERTY(bool Thinking READ Thinking WRITE SetThinking)
  Q_PROPERTY(QFont CoordFont READ CoordFontQt WRITE setCoordFont)
  Q_PROPERTY(QColor CoordFontColor READ CoordFontColorQt WRITE setCoordFontColor)
  Q_PROPERTY(int CurrentMove READ CurrentMove WRITE SetCurrentMove)
  Q_PROPERTY(QPixmap CustomPieceSet READ CustomPieceSetPixmap WRITE setCustomPieceSet)
  Q_PROPERTY(CoordSides DisplayCoords READ DisplayCoordsFlags WRITE setDisplayCoords)
  Q_PROPERTY(int EnPassant READ EnPassantNumber WRITE SetEnPassantNumber)
  Q_PROPERTY(QColor LineStyleColor READ LineStyleColorQt WRITE setLineStyleColor)
  Q_PROPERTY(int LineStyleWidth READ LineStyleWidth WRITE setLineStyleWidth)
  Q_PROPERTY(PenStyle LineStyleStyle READ LineStyleStyleKey WRITE setLineStyleStyle)
  Q_PROPERTY(PenMode LineStyleMode READ LineStyleModeKey WRITE setLineStyleMode)
  Q_PROPERTY(QString Position READ Position WRITE SetPosition)
  Q_PROPERTY(bool Resizable READ Resizable WRITE SetResizable)
  Q_PROPERTY(int ResizeMinSize READ ResizeMinSize WRITE SetResizeMinSize)
  Q_PROPERTY(int ResizeMaxSize READ ResizeMaxSize WRITE SetResizeMaxSize)
  Q_PROPERTY(int SearchDepth READ SearchDepth WRITE SetSearchDepth)
  Q_PROPERTY(int SizeOfBorder READ SizeOfBorder WRITE SetSizeOfBorder)
  Q_PROPERTY(int SizeOfSquare READ SizeOfSquare WRITE SetSizeOfSquare)
  Q_PROPERTY(QColor SquareColorDark READ SquareColorDarkQt WRITE setSquareColorDark)
  Q_PROPERTY(QColor SquareColorLight READ SquareColorLightQt WRITE setSquareColorLight)
  Q_PROPERTY(QPixmap SquareDark READ SquareDarkPixmap WRITE setSquareDark)
  Q_PROPERTY(QPixmap SquareLight READ SquareLightPixmap WRITE setSquareLight)
  Q_PROPERTY(PieceSet StandardSize READ StandardSizeKey WRITE setStandardSize)
  Q_PROPERTY(bool WhiteOnTop READ WhiteOnTop WRITE SetWhiteOnTop)
  Q_PROPERTY(bool WhiteToMove READ WhiteToMove WRITE SetWhiteToMove)
  Q_PROPERTY(Priority ThinkingPriority READ ThinkingPriorityKey WRITE setThinkingPriority)
  Q_PROPERTY(qint16 DragCursor READ DragCursor WRITE SetDragCursor)
  Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
  Q_PROPERTY(bool Visible READ Visible WRITE setVisible)

  /// First, because the event references below are bound to the game's own
  /// event objects.
  const bool designMode_;
  ChessGame game_;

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
  bool DesignMode() const { return designMode_; }

  // ---- Game events (empty = no handler). They live in the game model; these
  // are the same objects, so that whether one has a handler stays visible to
  // the game (a mate or draw marks the game over only when handled). Those of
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
  TNotifyEvent OnClick;
  /// A double click on the board.
  TNotifyEvent OnDblClick;
  /// Something was dropped on the board; `Source` is the control dragged from.
  TDragDropEvent OnDragDrop;
  /// Something is dragged over the board; the handler may set `Accept`.
  TDragOverEvent OnDragOver;
  /// A drag that began on the board ended; `Target` is null after a cancel.
  TEndDragEvent OnEndDrag;
  /// A drag of a piece begins.
  TStartDragEvent OnStartDrag;
  /// A mouse button went down over the board, in widget coordinates.
  TMouseEvent OnMouseDown;
  /// The pointer moved over the board.
  TMouseMoveEvent OnMouseMove;
  /// A mouse button was released.
  TMouseEvent OnMouseUp;

  // ---- Published properties.
  /// Slide moves that were not just dropped with the mouse.
  bool AnimateMoves() const override { return animator_.AnimateMoves(); }
  /// Switches sliding on or off; no repaint.
  void SetAnimateMoves(bool value) { animator_.SetAnimateMoves(value); }
  /// Least duration of one one-pixel step of a slide in ms; 0 or less: none.
  int AnimationDelay() const override { return animator_.AnimationDelay(); }
  /// Stores the delay; the next slide uses it.
  void SetAnimationDelay(int value) { animator_.SetAnimationDelay(value); }
  /// True when lines are drawn between the squares, with LineStyle.
  bool BoardLines() const { return painter_.BoardLines(); }
  /// Stores and repaints.
  void SetBoardLines(bool value);
  /// Tiled over the frame when present (width and height above 0).
  const QImage& BorderBitmap() const { return painter_.BorderBitmap(); }
  /// Copies the picture (empty: the frame is filled with BorderColor) and repaints.
  void SetBorderBitmap(const QImage& picture);
  /// The colour of the frame where no BorderBitmap covers it.
  TColor BorderColor() const { return painter_.BorderColor(); }
  /// Stores and repaints.
  void SetBorderColor(TColor color);
  /// The castlings not yet ruled out by a king or rook move.
  CastleSet CastlingAllowed() const { return game_.CastlingAllowed(); }
  /// Written without stopping the engine; a sleeping engine looks again.
  void SetCastlingAllowed(CastleSet set) {
    game_.SetCastlingAllowed(set);
    engine_.InputsWrittenWithoutStop();
  }
  /// The font of the coordinate labels on the frame.
  const TFont& CoordFont() const { return painter_.CoordFont(); }
  /// Copies the font and repaints.
  void SetCoordFont(const TFont& font);
  /// The number of the move in progress, 1 at the start of a game.
  int CurrentMove() const { return game_.CurrentMove(); }
  /// Ignored: the move number changes only through play and navigation.
  void SetCurrentMove(int value) { game_.SetCurrentMove(value); }
  /// The board's own custom piece set (empty: the built-in set is used).
  const QImage& CustomPieceSet() const { return pieces_.CustomPieceSet(); }
  /// A present picture with the wrong proportions is refused silently; an
  /// empty one returns to the built-in set. Repaints.
  void SetCustomPieceSet(const QImage& picture);
  /// The sides of the frame that carry coordinate labels.
  CoordSet DisplayCoords() const { return painter_.DisplayCoords(); }
  /// Stores and repaints.
  void SetDisplayCoords(CoordSet sides);
  /// The square a pawn may take en passant on; None when there is none.
  Square EnPassant() const { return game_.EnPassant(); }
  /// A6..H6 or A3..H3 is stored (the engine is stopped first); any other value is
  /// ignored.
  void SetEnPassant(Square sq) { game_.SetEnPassant(sq); }
  /// The pen of the lines between the squares (see BoardLines).
  const TPen& LineStyle() const { return painter_.LineStyle(); }
  /// Copies the pen and repaints.
  void SetLineStyle(const TPen& pen);
  /// The 64 characters of squares A8..H1.
  QString Position() const;
  /// Any text: see ChessGame::SetPosition. Characters beyond Latin-1 count as
  /// no piece. Ends with a full repaint.
  void SetPosition(const QString& text);
  /// The same for a text of bytes.
  void SetPosition(std::string_view text) { game_.SetPosition(text); }
  /// True when a person may resize the board by dragging its lower right corner.
  bool Resizable() const { return geometry_.Resizable(); }
  /// Stores the value only.
  void SetResizable(bool value) { geometry_.SetResizable(value); }
  /// The least side in pixels that resizing with the mouse gives.
  int ResizeMinSize() const { return geometry_.ResizeMinSize(); }
  /// Stores the smaller of `value` and ResizeMaxSize.
  void SetResizeMinSize(int value) { geometry_.SetResizeMinSize(value); }
  /// The greatest side in pixels that resizing with the mouse gives.
  int ResizeMaxSize() const { return geometry_.ResizeMaxSize(); }
  /// Stores the larger of `value` and ResizeMinSize.
  void SetResizeMaxSize(int value) { geometry_.SetResizeMaxSize(value); }
  /// Width of the frame around the squares in pixels.
  int SizeOfBorder() const { return geometry_.SizeOfBorder(); }
  /// Stores the value (also as BoardLeft and BoardTop) and sets the width to
  /// 8 * SizeOfSquare + 2 * value; the repaint that follows a real change of
  /// width takes the mean of width and height.
  void SetSizeOfBorder(int value);
  /// Side of one square; every full repaint derives it from the size.
  int SizeOfSquare() const { return geometry_.SizeOfSquare(); }
  /// Stores the value and sets the width to 8 * value + 2 * SizeOfBorder.
  void SetSizeOfSquare(int value);
  /// The colour of the dark squares where no SquareDark picture covers them.
  TColor SquareColorDark() const { return painter_.SquareColorDark(); }
  /// Stores and repaints.
  void SetSquareColorDark(TColor color);
  /// The colour of the light squares where no SquareLight picture covers them.
  TColor SquareColorLight() const { return painter_.SquareColorLight(); }
  /// Stores and repaints.
  void SetSquareColorLight(TColor color);
  /// The picture of a dark square (empty: SquareColorDark is used).
  const QImage& SquareDark() const { return painter_.SquareDark(); }
  /// Copies the picture and repaints.
  void SetSquareDark(const QImage& picture);
  /// The picture of a light square (empty: SquareColorLight is used).
  const QImage& SquareLight() const { return painter_.SquareLight(); }
  /// Copies the picture and repaints.
  void SetSquareLight(const QImage& picture);
  /// The built-in piece set in use while no valid CustomPieceSet is set.
  StandardSet StandardSize() const { return pieces_.StandardSize(); }
  /// Stores the set (any ordinal), loads its picture and rebuilds the piece
  /// images (a valid custom set stays in force), then repaints.
  void SetStandardSize(StandardSet set);
  /// False: rank 8 at the top, file a on the left. True: turned by 180 degrees.
  bool WhiteOnTop() const { return geometry_.WhiteOnTop(); }
  /// Stores and repaints the board the chosen way round.
  void SetWhiteOnTop(bool value);
  /// True when White is to move.
  bool WhiteToMove() const { return game_.WhiteToMove(); }
  /// Stops the engine, then stores the side to move; nothing else changes.
  void SetWhiteToMove(bool white) { game_.SetWhiteToMove(white); }
  /// Pointer shape while a dragged piece may be dropped at the pointer.
  TCursor DragCursor() const { return input_.DragCursor(); }
  /// Stores; the next drag shows it.
  void SetDragCursor(TCursor cursor) { input_.SetDragCursor(cursor); }
  /// Drags begin only as the board itself decides; the value is kept only.
  TDragMode DragMode() const { return input_.DragMode(); }
  /// Stores the mode only.
  void SetDragMode(TDragMode mode) { input_.SetDragMode(mode); }

  // ---- Engine.
  /// True when the engine plays White's moves.
  bool ComputerPlaysWhite() const { return engine_.ComputerPlaysWhite(); }
  /// StopThinking, store, ResumeThinking (also when the value is unchanged).
  void SetComputerPlaysWhite(bool value) { engine_.SetComputerPlaysWhite(value); }
  /// True when the engine plays Black's moves.
  bool ComputerPlaysBlack() const { return engine_.ComputerPlaysBlack(); }
  /// StopThinking, store, ResumeThinking (also when the value is unchanged).
  void SetComputerPlaysBlack(bool value) { engine_.SetComputerPlaysBlack(value); }
  /// True while the engine searches; False without an engine thread.
  bool Thinking() const { return engine_.Thinking(); }
  /// Ignored.
  void SetThinking(bool) {}
  /// How many half-moves deep the engine searches, 1..8.
  int SearchDepth() const { return engine_.SearchDepth(); }
  /// Limited to 1..8; the next search uses it.
  void SetSearchDepth(int depth) { engine_.SetSearchDepth(depth); }
  /// The scheduling priority of the engine thread.
  TThreadPriority ThinkingPriority() const { return engine_.ThinkingPriority(); }
  /// Stores; the engine thread takes it at once (a refused raise is ignored).
  void SetThinkingPriority(TThreadPriority priority) { engine_.SetThinkingPriority(priority); }
  /// Asks the engine to stop and waits until it is parked; returns at once
  /// without an engine or while GameOver is set.
  void StopThinking() override { engine_.StopThinking(); }
  /// Lets the engine run again (nothing in design mode).
  void ResumeThinking() override { engine_.ResumeThinking(); }
  /// Run by the engine at the end of each cycle.
  void ThinkingFinished() { engine_.ThinkingFinished(); }
  /// The thinking thread; null in design mode.
  TChessThread* Engine() const { return engine_.Engine(); }

  // ---- The published properties' setters under the names that code
  // generated from form files (uic) calls: "set" and the property's name,
  // taking the property's Qt type. Each does what the board's own setter
  // does (the picture, colour and font ones repaint at once).
  ///@{
  /// The property's setter under the name uic's generated code calls.
  void setAnimateMoves(bool value) { SetAnimateMoves(value); }
  void setAnimationDelay(int value) { SetAnimationDelay(value); }
  void setBoardLines(bool value) { SetBoardLines(value); }
  void setBorderBitmap(const QPixmap& picture) { SetBorderBitmap(picture.toImage()); }
  void setBorderColor(const QColor& color) { SetBorderColor(TColor::FromQColor(color)); }
  void setCastlingAllowed(Castlings set) {
    SetCastlingAllowed(CastleSet(static_cast<std::uint8_t>(set.toInt())));
  }
  void setComputerPlaysBlack(bool value) { SetComputerPlaysBlack(value); }
  void setComputerPlaysWhite(bool value) { SetComputerPlaysWhite(value); }
  void setThinking(bool value) { SetThinking(value); }
  void setCurrentMove(int value) { SetCurrentMove(value); }
  void setCustomPieceSet(const QPixmap& picture) { SetCustomPieceSet(picture.toImage()); }
  void setDisplayCoords(CoordSides sides) {
    SetDisplayCoords(CoordSet(static_cast<std::uint8_t>(sides.toInt())));
  }
  void setEnPassant(int value) { SetEnPassantNumber(value); }
  void setPosition(const QString& value) { SetPosition(value); }
  void setResizable(bool value) { SetResizable(value); }
  void setResizeMinSize(int value) { SetResizeMinSize(value); }
  void setResizeMaxSize(int value) { SetResizeMaxSize(value); }
  void setSearchDepth(int value) { SetSearchDepth(value); }
  void setSizeOfBorder(int value) { SetSizeOfBorder(value); }
  void setSizeOfSquare(int value) { SetSizeOfSquare(value); }
  void setSquareColorDark(const QColor& color) { SetSquareColorDark(TColor::FromQColor(color)); }
  void setSquareColorLight(const QColor& color) { SetSquareColorLight(TColor::FromQColor(color)); }
  void setSquareDark(const QPixmap& picture) { SetSquareDark(picture.toImage()); }
  void setSquareLight(const QPixmap& picture) { SetSquareLight(picture.toImage()); }
  void setStandardSize(PieceSet set) {
    SetStandardSize(static_cast<StandardSet>(static_cast<std::uint8_t>(set)));
  }
  void setWhiteOnTop(bool value) { SetWhiteOnTop(value); }
  void setWhiteToMove(bool value) { SetWhiteToMove(value); }
  void setThinkingPriority(Priority priority) { engine_.SetThinkingPriorityOrdinal(priority); }
  void setDragCursor(qint16 value) { SetDragCursor(value); }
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
  void FillBorderBitmap(const QImage& picture) { painter_.SetBorderBitmap(picture); }
  void FillSquareLight(const QImage& picture) { painter_.SetSquareLight(picture); }
  void FillSquareDark(const QImage& picture) { painter_.SetSquareDark(picture); }
  void FillCustomPieceSet(const QImage& picture) { pieces_.FillCustomPieceSet(picture); }
  void FillCoordFont(const TFont& font) { painter_.SetCoordFont(font); }
  ///@}
  /// The family, pixel or point size, weight, slant and pitch of `font`, in
  /// `color`.
  void FillCoordFont(const QFont& font, TColor color);
  /// Copies the pen into the board's own; nothing is repainted.
  void FillLineStyle(const TPen& pen) { painter_.SetLineStyle(pen); }

  // ---- Game operations, forwarded to the game model.
  /// The game model the board owns; valid as long as the board.
  ChessGame& Game() { return game_; }
  /// The game model, for reading.
  const ChessGame& Game() const { return game_; }
  /// Initial position, White to move, move 1; then a full repaint.
  void NewGame() { game_.NewGame(); }
  /// Like NewGame without the repaint: the game's initial state, nothing painted.
  void ResetGame() { game_.ResetGame(); }
  /// True when the side to move may play the piece on `from` to `to`; changes nothing.
  bool IsLegalMove(Square from, Square to) const { return game_.IsLegalMove(from, to); }
  /// Checks, records, makes and reports one move without stopping the engine. False,
  /// with nothing changed, for an illegal move.
  bool DoMove(Square from, Square to) { return game_.DoMove(from, to); }
  /// Plays a move from code: stops the engine, DoMove, lets the engine go on. DoMove's
  /// result.
  bool MakeMove(Square from, Square to) { return game_.MakeMove(from, to); }
  /// Appends one line per recorded half-move to `list`.
  void GetMoveList(QStringList& list) const;
  /// The same, as byte texts.
  void GetMoveList(std::vector<std::string>& list) const { game_.GetMoveList(list); }
  /// Goes back one half-move; false, with nothing changed, at the start of the record.
  bool TakeBackMove() { return game_.TakeBackMove(); }
  /// Shows the recorded position of move `moveNumber` with the given side to move,
  /// repainting the changed squares. False, with nothing changed, when the record holds
  /// no such position.
  bool GoToMove(int moveNumber, bool white) { return game_.GoToMove(moveNumber, white); }
  /// True once a mate or draw was announced to a handler, until the next move.
  bool GameOver() const { return game_.GameOver(); }
  /// The letter a promoting pawn turns into ("q" at first), upper- or lower-cased by
  /// the pawn's side.
  char PromotionPiece() const { return game_.PromotionPiece(); }
  /// Stores the letter for the next promotions.
  void SetPromotionPiece(char letter) { game_.SetPromotionPiece(letter); }

  // ---- Geometry.
  /// The left edge of the squares in widget pixels (the frame's width).
  int BoardLeft() const { return geometry_.BoardLeft(); }
  /// The top edge of the squares in widget pixels (the frame's height).
  int BoardTop() const { return geometry_.BoardTop(); }
  /// Sets the width; a real change leads to a full repaint soon after (not at
  /// once). The height is left alone. Values are kept within 0..kMaxExtent.
  void SetWidth(int value);
  /// The same for the height; the width is left alone.
  void SetHeight(int value);
  /// Widths and heights are never larger than this.
  static constexpr int kMaxExtent = BoardGeometry::kMaxExtent;
  /// The square under control pixel (x, y); None outside the grid (and always
  /// while the squares have no size).
  Square PixelToSquare(int x, int y) const { return geometry_.PixelToSquare(x, y); }
  /// The top-left pixel of a board square in control coordinates. A value that
  /// is no board square answers the grid's top-left corner.
  QPoint SquareToPixel(Square sq) const { return geometry_.SquareToPixel(sq); }
  /// True once the first full repaint has happened.
  bool FirstPaintDone() const { return firstPaintDone_; }

  // ---- Painting. Each draws into the surface at once.
  void PaintBoard() override;
  /// The frame with its picture or colour and its labels.
  void PaintBorder() { painter_.PaintBorder(); }
  /// Every square's background, then the grid lines.
  void PaintSquares() { painter_.PaintSquares(); }
  /// Every piece on its square.
  void PaintPieces() { painter_.PaintPieces(); }
  /// The square's background as if it were empty. Non-squares: nothing.
  void PaintSquare(Square sq) override { painter_.PaintSquare(sq); }
  /// The piece of `letter` on `sq`, centred, over what is there. A character
  /// that is no piece letter, or a non-square, draws nothing.
  void DrawPiece(Square sq, char letter) override { painter_.DrawPiece(sq, letter); }
  void DrawGridLines() override { painter_.DrawGridLines(); }
  /// What the board shows: an image of the widget's size in device pixels
  /// after the last full repaint, with the device pixel ratio it was painted
  /// for (at a ratio of 1, one pixel per logical pixel).
  const QImage& Surface() const { return painter_.Surface(); }
  /// Where the surface's logical pixels lie in its device pixels.
  const DeviceGrid& SurfaceGrid() const { return painter_.Grid(); }
  /// The piece sets, with the images they hold for the screen.
  const PieceSets& Pieces() const { return pieces_; }

  // ---- Piece sets.
  /// Six cells across, four down: 2 * width == 3 * height, both above 0.
  static bool IsValidPieceSet(const QImage& picture) { return PieceSets::IsValidPieceSet(picture); }
  /// Replaces the built-in picture with the one of StandardSize; an ordinal
  /// outside the seven sets loads nothing.
  void LoadStandardSet() { pieces_.LoadStandardSet(); }
  /// Rebuilds the twelve piece images from the active set.
  void BuildPieceImages() { pieces_.BuildPieceImages(); }
  /// Index of the letter's image in PieceImages(), or -1 for a character that
  /// is no piece letter.
  int PieceImageIndex(char letter) const { return pieces_.PieceImageIndex(letter); }
  /// The side of the piece images in pixels.
  int PieceImageSize() const { return pieces_.PieceImageSize(); }
  /// Draws the letter's image with its top-left corner at (x, y): only the
  /// piece's own pixels change. A character that is no piece draws nothing.
  void DrawPieceImage(char letter, int x, int y) { painter_.DrawPieceImage(letter, x, y); }
  /// The twelve piece images the board draws with.
  const PieceImageList& PieceImages() const { return pieces_.Images(); }
  /// The picture of the built-in set of StandardSize.
  const QImage& StandardPieceBitmap() const { return pieces_.StandardPieceBitmap(); }
  /// Image index by side (0 White, 1 Black) and kind (pawn, knight, bishop,
  /// rook, queen, king).
  const std::array<std::array<int, 6>, 2>& PieceImageTable() const {
    return pieces_.PieceImageTable();
  }

  // ---- Mouse input and dragging.
  ///@{
  /// What the widget's mouse events and the drag service call, in widget
  /// coordinates; each first raises the matching event, then does the
  /// board's own work (a press on a piece of the side to move begins a drag,
  /// a drop makes the move when it is legal). Tests and programs that drive
  /// the board without a real mouse call them directly.
  void HandleMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    input_.HandleMouseDown(button, shift, x, y);
  }
  void HandleMouseMove(TShiftState shift, int x, int y) { input_.HandleMouseMove(shift, x, y); }
  void HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    input_.HandleMouseUp(button, shift, x, y);
  }
  void HandleDragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
    input_.HandleDragOver(source, x, y, state, accept);
  }
  void HandleDragDrop(TObject* source, int x, int y) { input_.HandleDragDrop(source, x, y); }
  void HandleDragCancel() { input_.HandleDragCancel(); }
  ///@}
  /// The square where the last drag began; kept after the drag.
  Square DragFromSquare() const override { return input_.DragFromSquare(); }
  /// The square of the last accepted drop; kept after the drop.
  Square DropSquare() const override { return input_.DropSquare(); }
  /// True while a person resizes the board with the mouse.
  bool Resizing() const { return input_.Resizing(); }
  /// The pointer shape to go back to when a drag or resize ends.
  TCursor SavedCursor() const { return input_.SavedCursor(); }
  /// The board's pointer shape.
  TCursor Cursor() const { return input_.Cursor(); }
  /// Stores and shows the pointer shape.
  void SetCursor(TCursor cursor) { input_.SetCursor(cursor); }
  /// The piece image floating above the board during a drag or slide.
  const FloatingImage& FloatingPieceImage() const { return floating_; }

  // ---- Animation. Points are in the containing window's coordinates.
  void AnimateMove(Square from, Square to, int delay) override {
    animator_.AnimateMove(from, to, delay);
  }
  /// Slides the floating image along row `y` from `x1` to `x2`, one pixel per step of
  /// at least `delay` ms.
  void SlideHorizontal(int x1, int x2, int delay, int y) {
    animator_.SlideHorizontal(x1, x2, delay, y);
  }
  /// Slides it along column `x` from `y1` to `y2`.
  void SlideVertical(int y1, int y2, int delay, int x) {
    animator_.SlideVertical(y1, y2, delay, x);
  }
  /// Slides it along the straight line from (x1, y1) to (x2, y2).
  void SlideStraight(int x1, int y1, int x2, int y2, int delay) {
    animator_.SlideStraight(x1, y1, x2, y2, delay);
  }

 protected:
  ///@{
  /// Qt's events, turned into the board's own operations: paint copies the
  /// surface, resize and show lead to a full repaint, the mouse goes to the
  /// Handle* operations.
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  ///@}

 private:
  /// Property readers for Qt's meta-object system, in the properties' Qt
  /// types; the writers are the set... functions above.
  QPixmap BorderBitmapPixmap() const { return QPixmap::fromImage(BorderBitmap()); }
  QColor BorderColorQt() const { return BorderColor().ToQColor(); }
  Castlings CastlingAllowedFlags() const { return Castlings::fromInt(CastlingAllowed().Bits()); }
  QFont CoordFontQt() const;
  QColor CoordFontColorQt() const { return CoordFont().Color.ToQColor(); }
  QPixmap CustomPieceSetPixmap() const { return QPixmap::fromImage(CustomPieceSet()); }
  CoordSides DisplayCoordsFlags() const { return CoordSides::fromInt(DisplayCoords().Bits()); }
  QColor LineStyleColorQt() const { return LineStyle().Color.ToQColor(); }
  int LineStyleWidth() const { return LineStyle().Width; }
  PenStyle LineStyleStyleKey() const { return static_cast<PenStyle>(LineStyle().Style); }
  PenMode LineStyleModeKey() const { return static_cast<PenMode>(LineStyle().Mode); }
  QColor SquareColorDarkQt() const { return SquareColorDark().ToQColor(); }
  QColor SquareColorLightQt() const { return SquareColorLight().ToQColor(); }
  QPixmap SquareDarkPixmap() const { return QPixmap::fromImage(SquareDark()); }
  QPixmap SquareLightPixmap() const { return QPixmap::fromImage(SquareLight()); }
  PieceSet StandardSizeKey() const { return static_cast<PieceSet>(StandardSize()); }
  Priority ThinkingPriorityKey() const { return static_cast<Priority>(ThinkingPriority()); }
  /// Shown with its window unless hidden on purpose.
  bool Visible() const { return !isHidden() || !testAttribute(Qt::WA_WState_ExplicitShowHide); }
  int EnPassantNumber() const { return SquareNumber(EnPassant()); }
  void SetEnPassantNumber(int sq) { SetEnPassant(ToSquare(sq)); }

  /// DragClient: the drag service's calls, handed to the mouse input.
  QWidget* DragWidget() override { return this; }
  void DragCompletePress(int x, int y) override { input_.CompletePress(x, y); }
  void DragStarted() override { input_.Started(); }
  void DragCanceled() override { input_.HandleDragCancel(); }
  void DragEnded(DragClient* target, int x, int y) override {
    input_.Ended(DragInput::ObjectOf(target), x, y);
  }
  TCursor DragCursorShape() const override { return input_.DragCursor(); }
  void DragOver(DragClient* source, int x, int y, TDragState state, bool& accept) override {
    input_.HandleDragOver(DragInput::ObjectOf(source), x, y, state, accept);
  }
  void DragDrop(DragClient* source, int x, int y) override {
    input_.HandleDragDrop(DragInput::ObjectOf(source), x, y);
  }

  /// The square size follows the mean of width and height; a size without
  /// room for squares keeps squares of size 0 and paints the frame only.
  void NormaliseSize();
  /// Like the platform's paint request: it comes later, once, however many
  /// size changes happened meanwhile.
  void ScheduleFullPaint();
  void RunScheduledPaint();

  /// The parts, each made from those above it.
  BoardGeometry geometry_;
  PieceSets pieces_;
  BoardPainter painter_{*this, geometry_, pieces_, game_};
  FloatingImage floating_;
  MoveAnimator animator_{*this, floating_, geometry_, pieces_, game_};
  bool firstPaintDone_ = false;
  bool paintScheduled_ = false;
  bool shownOnce_ = false;
  /// The engine: created last by the constructor, ended first by the
  /// destructor. The mouse input reads from it whether the engine thinks.
  EngineLink engine_{game_, *this};
  DragInput input_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TChessBrd::CoordSides)
Q_DECLARE_OPERATORS_FOR_FLAGS(TChessBrd::Castlings)

}  // namespace zarbel
