#pragma once
// What two_boards.ui sets on its second board in every kind of value a form
// designer writes (enumeration keys, flag sets, colours, a font, the pen's
// parts, pictures from resources), checked alike whether uic's code or a
// loader at run time built the board.
#include <QColor>
#include <QTest>
#include <cstdint>

#include <zarbelschach/chess_brd.h>

inline void VerifyEditorValuesOfSecondBoard(const zarbel::TChessBrd& board) {
  using namespace zarbel;
  const QColor red(255, 0, 0), blue(0, 0, 255);
  QCOMPARE(board.BorderBitmap().size(), QSize(4, 4));
  QCOMPARE(QColor(board.BorderBitmap().pixel(0, 0)), red);
  QCOMPARE(QColor(board.BorderBitmap().pixel(0, 3)), blue);
  QCOMPARE(board.CastlingAllowed(),
           CastleSet({CanStillCastle::WhiteKingSide, CanStillCastle::BlackQueenSide}));
  QCOMPARE(board.CoordFont().Name, QStringLiteral("DejaVu Sans"));
  QCOMPARE(board.CoordFont().Size, 10);
  QCOMPARE(board.CoordFont().Style, std::uint8_t(fsBold | fsItalic));
  QCOMPARE(board.CoordFont().Color, TColor::FromRgb(255, 0, 255));
  QCOMPARE(board.CustomPieceSet().size(), QSize(24, 16));
  QCOMPARE(board.PieceImageSize(), 4);  // the custom set is in force
  QCOMPARE(board.DisplayCoords(), CoordSet({DisplayCoords::North}));
  QCOMPARE(board.LineStyle(),
           (TPen{TColor::FromRgb(0, 128, 255), 3, TPenStyle::psDot, TPenMode::pmXor}));
  QCOMPARE(board.SquareColorDark(), clBlue);
  QCOMPARE(board.SquareColorLight(), clYellow);
  QCOMPARE(board.SquareDark().size(), QSize(4, 4));
  QVERIFY(board.SquareLight().isNull());
  QCOMPARE(board.ThinkingPriority(), TThreadPriority::tpIdle);
  // What the board shows: the texture tiled over the frame.
  QCOMPARE(QColor(board.Surface().pixel(8, 100)), red);
  QCOMPARE(QColor(board.Surface().pixel(8, 102)), blue);
}
