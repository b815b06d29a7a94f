#pragma once

#include <QBrush>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <zarbelschach/board_types.h>
#include <zarbelschach/tcolor.h>
#include "board/core/board_geometry.h"
#include "board/core/board_marks.h"
#include "board/core/device_grid.h"
#include "board/core/paint_target.h"
#include "board/core/piece_sets.h"
#include "game/chess_game.h"
#include "toolkit/qt_pens_and_fonts.h"

class QPainter;

namespace zarbel {

/// The board's picture: its surface (an image of the board's square, which
/// is the target's size unless a layout gives the target more room) and
/// everything that is drawn into it, the frame with its labels, the squares,
/// the grid lines and the pieces, with the visual settings they use. Every
/// drawing call changes the surface at once and asks the target to show the
/// part it changed; the target's own paint only copies the surface, with its
/// top-left corner at the geometry's Origin.
///
/// The surface has the target's device pixel ratio r: ceil(side * r) x
/// ceil(side * r) pixels. Every position is reckoned in logical pixels and
/// lands on device pixel round(x * r) (DeviceGrid), so neighbouring squares
/// share their edges and lines stay solid at any ratio. Textures and pieces
/// are drawn at the surface's resolution; labels are drawn as text on it.
class BoardPainter {
 public:
  /// `target` shows the surface (a widget or a Qt Quick item); `geometry`,
  /// `pieces` and `game` tell where things lie, how pieces look and where
  /// they stand. All must outlive the painter.
  BoardPainter(PaintTarget& target, const BoardGeometry& geometry, const PieceSets& pieces,
               const ChessGame& game);

  // ---- Visual settings; they take effect at the next drawing.
  bool BoardLines() const { return boardLines_; }
  void SetBoardLines(bool value) { boardLines_ = value; }
  const QImage& BorderBitmap() const { return borderBitmap_; }
  void SetBorderBitmap(const QImage& picture) { borderBitmap_ = picture; }
  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor color) { borderColor_ = color; }
  const TFont& CoordFont() const { return coordFont_; }
  void SetCoordFont(const TFont& font) { coordFont_ = font; }
  CoordSet DisplayCoords() const { return displayCoords_; }
  void SetDisplayCoords(CoordSet sides) { displayCoords_ = sides; }
  const TPen& LineStyle() const { return lineStyle_; }
  void SetLineStyle(const TPen& pen) { lineStyle_ = pen; }
  TColor SquareColorDark() const { return squareColorDark_; }
  void SetSquareColorDark(TColor color) { squareColorDark_ = color; }
  TColor SquareColorLight() const { return squareColorLight_; }
  void SetSquareColorLight(TColor color) { squareColorLight_ = color; }
  const QImage& SquareDark() const { return squareDark_; }
  void SetSquareDark(const QImage& picture) { squareDark_ = picture; }
  const QImage& SquareLight() const { return squareLight_; }
  void SetSquareLight(const QImage& picture) { squareLight_ = picture; }
  /// The marks drawn under the pieces (the last move, check, selection and
  /// targets, the cursor, arrows and circles) and the promotion choice drawn
  /// over its squares; null: none. Must outlive the painter or be taken away.
  void SetMarks(BoardMarks* marks) { marks_ = marks; }

  // ---- Drawing.
  /// Frame, squares and every piece, after giving the surface the board's
  /// size (the geometry's Side); then the whole target is shown anew.
  void PaintAll();
  void PaintBorder();
  void PaintSquares();
  void PaintPieces();
  /// The square's background as if it were empty. Non-squares: nothing.
  void PaintSquare(Square sq);
  /// The piece of `letter` on `sq`, centred, over what is there. A character
  /// that is no piece letter, or a non-square, draws nothing.
  void DrawPiece(Square sq, char letter);
  void DrawGridLines();
  /// The letter's image with its top-left corner at (x, y).
  void DrawPieceImage(char letter, int x, int y);
  /// Repaints the squares whose marks changed (BoardMarks::TakeChanges),
  /// each with its piece except on `hidden` (a piece that is being dragged),
  /// then the grid lines. Nothing when no mark changed.
  void RepaintMarks(Square hidden);
  /// The letter shown on `sq`: the promotion choice's where it is open,
  /// else the game's.
  char ShownLetter(Square sq) const;

  /// Device pixels; its device pixel ratio is the one it was painted for.
  const QImage& Surface() const { return surface_; }
  /// The mapping of the surface's logical pixels to its device pixels.
  const DeviceGrid& Grid() const { return grid_; }

 private:
  /// A picture converted for tiling, kept until the picture changes.
  struct TextureCache {
    qint64 key = 0;
    QSize size;  // of the part of the picture kept
    QBrush brush;
  };
  void EnsureSurfaceSize();
  /// An image over the surface's own pixels with a ratio of 1: what is
  /// painted on it is painted on the surface, in device pixels.
  QImage DeviceView();
  void FillOrTile(QPainter& painter, const QImage& picture, TColor color, TextureCache& cache);
  void DrawLabels();
  /// The frames of PaintBorder with the pen set up from `pen`.
  void DrawFrames(QPainter& painter);
  /// The frames on a surface of more than one device pixel per logical
  /// pixel: every side equally thick.
  void DrawDeviceFrames(QPainter& painter);
  /// The four sides of `box` (device pixels), each `thickness` thick inside
  /// it, in the painter's pen colour and style.
  void FrameRing(QPainter& painter, const QRect& box, int thickness);
  void DrawLines(QPainter& painter);
  /// A line of the pen's width from `from` towards `to` without `to` itself;
  /// lines run along a row or a column.
  void Line(QPainter& painter, QPoint from, QPoint to);
  /// Asks the target to show the logical area anew.
  void Show(const QRect& logical);
  /// board_painter_marks.cpp: the marks of one square, on a painter in
  /// device pixels clipped to that square; false when it has none to draw.
  bool DrawSquareMarks(QPainter& painter, Square sq);
  /// The background of a square under the promotion choice.
  void DrawChoiceSquare(QPainter& painter, Square sq);
  /// True when marks may draw anything (so that a board without marks
  /// paints exactly as it always did).
  bool MarksDrawn() const { return marks_ != nullptr && marks_->AnyDrawn(); }
  /// The square's rectangle on the surface, in device pixels.
  QRect DeviceSquare(Square sq) const;

  // ---- A fitted board's look (board_painter_fitted.cpp). Its squares
  // follow the room it is given; lines and labels follow the squares, and
  // the pieces are drawn at the squares' size (PieceSets::Scaled). A board
  // at its own size is drawn as above, pixel for pixel.
  /// True while the board is fitted (BoardGeometry::FitToWidget).
  bool FittedLook() const { return geometry_.FitToWidget(); }
  /// LineStyle's width in proportion to the squares: at the natural square
  /// size as set, twice as wide at twice that size; at least 1, at most a
  /// tenth of a square (unless LineStyle itself is wider).
  int FittedLineWidth() const;
  /// The labels centred in their squares' stretch of the frame, in
  /// CoordFont's face at a size that follows the squares; shrunk to fit the
  /// frame and the square, or left out below a legible size.
  void DrawFittedLabels();
  /// The piece's image at the squares' size, centred in `square` (logical).
  void DrawScaledPiece(const QRect& square, char letter);

  PaintTarget& target_;
  BoardMarks* marks_ = nullptr;
  const BoardGeometry& geometry_;
  const PieceSets& pieces_;
  const ChessGame& game_;

  TPen lineStyle_;
  TFont coordFont_;
  QImage squareLight_;
  QImage squareDark_;
  QImage borderBitmap_;
  /// The pen as the drawing operations leave it: a full repaint takes width,
  /// style and mode from LineStyle; single-square repaints change its colour.
  TPen canvasPen_;
  QImage surface_;
  /// The surface's size in logical pixels: the board's square at the last
  /// full repaint.
  QSize extent_;
  DeviceGrid grid_;
  /// The labels' ink at a reference height, per face (DrawFittedLabels).
  struct LabelInk {
    QString key;
    QSizeF digits;
    QSizeF letters;
  };
  LabelInk labelInk_;
  TextureCache borderTexture_;
  TextureCache lightTexture_;
  TextureCache darkTexture_;
  bool boardLines_ = false;
  CoordSet displayCoords_;
  TColor borderColor_ = clBlack;
  TColor squareColorLight_ = clSilver;
  TColor squareColorDark_ = clGray;
};

}  // namespace zarbel
