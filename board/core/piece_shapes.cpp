/*
 * Builds the hand-drawn outlines of the six chess pieces as Qt painter paths in a 100 x 100 box,
 * and keeps each piece's outline and its united silhouette for the program's life. Small helpers
 * make closed polygons, ellipses and rounded rectangles. Each piece function combines them with
 * curves into parts listed back to front, plus open detail strokes, and every piece uses the same
 * Foot, so all soles lie at y = 91. MakePieceShape picks the function by kind. Outline builds all
 * six on its first call and returns references into that stored array.
 */
#include "board/core/piece_shapes.h"

#include <QPolygonF>
#include <QRectF>
#include <array>
#include <initializer_list>

namespace zarbel::art {
namespace {

// QPolygonF does not close itself, so closeSubpath joins the last point to the first and gives an
// area to fill and stroke.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(points));
  path.closeSubpath();
  return path;
}

// Takes a centre and two radii, not a bounding box: Ellipse(50, 27, 13, 13) covers x 37..63 and y
// 14..40, which is the pawn's head.
QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(QPointF(cx, cy), rx, ry);
  return path;
}

// The one radius r rounds both axes of every corner. The rook uses it for its base plate.
QPainterPath RoundedRect(double x, double y, double w, double h, double r) {
  QPainterPath path;
  path.addRoundedRect(QRectF(x, y, w, h), r, r);
  return path;
}

// A foot shared by the taller pieces: a slightly domed top edge and a flat,
// rounded sole, so that the pieces stand on the same line.
QPainterPath Foot(double left, double right, double top) {
  QPainterPath path;
  // With left 20, right 80, top 78, as every piece passes: the top runs from (23, 80) and arches
  // up through the control point (50, 75) to (77, 80). The sides drop to y 87, and the corners
  // curve into the sole at y 91.
  const double mid = (left + right) / 2;
  path.moveTo(left + 3, top + 2);
  path.quadTo(mid, top - 3, right - 3, top + 2);
  path.lineTo(right, 87);
  path.quadTo(right, 91, right - 4, 91);
  path.lineTo(left + 4, 91);
  path.quadTo(left, 91, left, 87);
  path.closeSubpath();
  return path;
}

// The body flares from the neck at y 45 down to y 81, where it overlaps the foot. The collar and
// the round head come last, so their outlines cross over the top of the body.
PieceShape Pawn() {
  PieceShape s;
  QPainterPath body;
  body.moveTo(38, 45);
  body.cubicTo(38, 60, 31, 71, 25, 81);
  body.lineTo(75, 81);
  body.cubicTo(69, 71, 62, 60, 62, 45);
  body.closeSubpath();
  s.parts = {body, Foot(20, 80, 78), Ellipse(50, 45, 16, 5), Ellipse(50, 27, 13, 13)};
  return s;
}

PieceShape Rook() {
  PieceShape s;
  // The top polygon steps between y 11 and y 19 to cut three merlons, then narrows from y 29 to y
  // 37 into the shaft. It is listed last, so its outline lies over the shaft.
  s.parts = {
      Polygon({{33, 34}, {67, 34}, {69, 72}, {31, 72}}),
      Foot(20, 80, 78),
      RoundedRect(26, 70, 48, 10, 2),
      Polygon({{24, 11},
               {35, 11},
               {35, 19},
               {44, 19},
               {44, 11},
               {56, 11},
               {56, 19},
               {65, 19},
               {65, 11},
               {76, 11},
               {76, 29},
               {70, 37},
               {30, 37},
               {24, 29}}),
  };
  // A line across at y 29 marks where the merlons meet the narrowing collar.
  s.details.moveTo(24, 29);
  s.details.lineTo(76, 29);
  return s;
}

PieceShape Bishop() {
  PieceShape s;
  QPainterPath stem;
  stem.moveTo(40, 56);
  stem.cubicTo(40, 66, 34, 73, 29, 80);
  stem.lineTo(71, 80);
  stem.cubicTo(66, 73, 60, 66, 60, 56);
  stem.closeSubpath();
  QPainterPath mitre;
  mitre.moveTo(50, 15);
  mitre.cubicTo(67, 26, 70, 43, 63, 54);
  mitre.lineTo(37, 54);
  mitre.cubicTo(30, 43, 33, 26, 50, 15);
  mitre.closeSubpath();
  // The collar at y 55 comes after the mitre, whose bottom edge is at y 54, so the collar's rim
  // covers the seam. The ball at the tip is listed last.
  s.parts = {stem, Foot(20, 80, 78), mitre, Ellipse(50, 55, 16, 5), Ellipse(50, 12, 5.5, 5.5)};
  // The slit runs diagonally across the mitre, from the upper right at (58, 27) down to (48, 40).
  s.details.moveTo(58, 27);
  s.details.lineTo(48, 40);
  return s;
}

PieceShape Queen() {
  PieceShape s;
  const QPainterPath crown = Polygon({{28, 73},
                                      {16, 31},
                                      {32, 53},
                                      {34, 24},
                                      {43, 51},
                                      {50, 19},
                                      {57, 51},
                                      {66, 24},
                                      {68, 53},
                                      {84, 31},
                                      {72, 73}});
  QPainterPath band;
  band.moveTo(27, 70);
  band.quadTo(50, 64, 73, 70);
  band.lineTo(75, 79);
  band.quadTo(50, 73, 25, 79);
  band.closeSubpath();
  // Each ball sits a few units above the tip of its spike, so it caps the point: the tip (50, 19)
  // has its ball centred at (50, 14). The band is last, so its curved edges lie over the crown and
  // the foot.
  s.parts = {crown,
             Ellipse(16, 28, 5, 5),
             Ellipse(34, 20, 5, 5),
             Ellipse(50, 14, 5.5, 5.5),
             Ellipse(66, 20, 5, 5),
             Ellipse(84, 28, 5, 5),
             Foot(20, 80, 78),
             band};
  return s;
}

PieceShape King() {
  PieceShape s;
  QPainterPath cross = Polygon({{46, 5},
                                {54, 5},
                                {54, 11},
                                {60, 11},
                                {60, 18},
                                {54, 18},
                                {54, 27},
                                {46, 27},
                                {46, 18},
                                {40, 18},
                                {40, 11},
                                {46, 11}});
  QPainterPath crown;
  crown.moveTo(50, 33);
  // Two lobes start at (50, 33) and swing out to x 16 and x 84, then narrow to the band at y 72.
  crown.cubicTo(42, 20, 14, 22, 16, 41);
  crown.cubicTo(17, 52, 26, 60, 29, 72);
  crown.lineTo(71, 72);
  crown.cubicTo(74, 60, 83, 52, 84, 41);
  crown.cubicTo(86, 22, 58, 20, 50, 33);
  crown.closeSubpath();
  QPainterPath band;
  band.moveTo(28, 69);
  band.quadTo(50, 63, 72, 69);
  band.lineTo(75, 79);
  band.quadTo(50, 73, 25, 79);
  band.closeSubpath();
  s.parts = {cross, crown, Foot(20, 80, 78), band};
  // A vertical line from y 36 to y 66 divides the two lobes of the crown.
  s.details.moveTo(50, 36);
  s.details.lineTo(50, 66);
  return s;
}

// A horse's head looking to the left, with mane, eye and nostril as details.
PieceShape Knight() {
  PieceShape s;
  QPainterPath head;
  head.moveTo(76, 80);
  head.cubicTo(81, 60, 79, 38, 66, 25);
  head.lineTo(61, 9);   // ear tip
  head.lineTo(53, 19);  // between ear and forehead
  head.cubicTo(41, 21, 31, 32, 25, 45);
  head.cubicTo(21, 52, 15, 56, 15, 62);  // bridge of the nose
  head.cubicTo(15, 68, 22, 70, 27, 67);  // muzzle
  head.cubicTo(33, 63, 38, 62, 44, 60);  // jaw
  head.cubicTo(44, 67, 36, 73, 31, 80);  // throat down to the chest
  head.closeSubpath();
  s.parts = {head, Foot(20, 80, 78)};
  s.details.moveTo(64, 30);
  s.details.cubicTo(72, 42, 74, 60, 70, 74);        // mane
  s.details.addEllipse(QPointF(43, 34), 2.5, 2.5);  // eye
  s.details.moveTo(21, 60);
  s.details.lineTo(24, 58);  // nostril
  return s;
}

}  // namespace

// With WindingFill, overlapping parts count as inside. Uniting the parts one at a time gives an
// empty path when there are no parts.
QPainterPath PieceShape::Body() const {
  QPainterPath body;
  body.setFillRule(Qt::WindingFill);
  for (const QPainterPath& part : parts) body = body.united(part);
  return body;
}

// The lambda runs once, on the first call for any kind. Later calls only index the array by the
// kind's ordinal.
const CachedOutline& Outline(Kind kind) {
  static const auto outlines = [] {
    std::array<CachedOutline, kKindCount> all;
    for (int k = 0; k < kKindCount; ++k) {
      all[k].shape = MakePieceShape(static_cast<Kind>(k));
      all[k].body = all[k].shape.Body();
    }
    return all;
  }();
  return outlines[static_cast<std::size_t>(kind)];
}

PieceShape MakePieceShape(Kind kind) {
  switch (kind) {
    case Kind::Pawn:
      return Pawn();
    case Kind::Knight:
      return Knight();
    case Kind::Bishop:
      return Bishop();
    case Kind::Rook:
      return Rook();
    case Kind::Queen:
      return Queen();
    case Kind::King:
      return King();
  }
  // The switch covers all six kinds. This empty shape is reached only by a value outside the
  // enumeration, such as static_cast<Kind>(6).
  return {};
}

}  // namespace zarbel::art
