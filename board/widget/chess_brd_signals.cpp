// The board's Qt signals: the controller's game signals and notifications
// as the widget's own, and the widget's properties, watched by the
// controller so that each change is told once.
#include <zarbelschach/chess_brd.h>

#include "board/widget/chess_brd_p.h"

namespace zarbel {

// Each connect links a controller signal to the board's signal of the same name, so the board
// re-emits it with the same arguments. Each Watch hands the controller two functions: one reads a
// board property, the other emits that property's notification with the value read.
void TChessBrdPrivate::ConnectSignals() {
  BoardController* c = &controller;
  // The lambdas below capture only this pointer to the public widget and read every property
  // through its getters.
  TChessBrd* b = &q;
  // ---- The game's events.
  QObject::connect(c, &BoardController::legalMove, b, &TChessBrd::legalMove);
  // With member-pointer connects, the board's signal may take fewer arguments than the
  // controller's but no other types; otherwise the connect fails to compile.
  QObject::connect(c, &BoardController::captured, b, &TChessBrd::captured);
  QObject::connect(c, &BoardController::promoted, b, &TChessBrd::promoted);
  QObject::connect(c, &BoardController::castled, b, &TChessBrd::castled);
  QObject::connect(c, &BoardController::check, b, &TChessBrd::check);
  QObject::connect(c, &BoardController::mate, b, &TChessBrd::mate);
  QObject::connect(c, &BoardController::stalemate, b, &TChessBrd::stalemate);
  QObject::connect(c, &BoardController::insufficientMaterial, b, &TChessBrd::insufficientMaterial);
  QObject::connect(c, &BoardController::threefoldRepetition, b, &TChessBrd::threefoldRepetition);
  QObject::connect(c, &BoardController::draw, b, &TChessBrd::draw);
  QObject::connect(c, &BoardController::painted, b, &TChessBrd::painted);
  QObject::connect(c, &BoardController::moveMade, b, &TChessBrd::moveMade);
  QObject::connect(c, &BoardController::gameOver, b, &TChessBrd::gameOver);
  QObject::connect(c, &BoardController::illegalMove, b, &TChessBrd::illegalMove);

  // ---- The game's and the engine's properties.
  QObject::connect(c, &BoardController::fenChanged, b, &TChessBrd::fenChanged);
  // Property notifications are forwarded the same way, so for these the controller alone decides
  // when the board's signal fires.
  QObject::connect(c, &BoardController::positionChanged, b, &TChessBrd::positionChanged);
  QObject::connect(c, &BoardController::whiteToMoveChanged, b, &TChessBrd::whiteToMoveChanged);
  QObject::connect(c, &BoardController::currentMoveChanged, b, &TChessBrd::currentMoveChanged);
  QObject::connect(c, &BoardController::enPassantChanged, b, &TChessBrd::enPassantChanged);
  QObject::connect(c, &BoardController::castlingAllowedChanged, b,
                   &TChessBrd::castlingAllowedChanged);
  QObject::connect(c, &BoardController::computerPlaysWhiteChanged, b,
                   &TChessBrd::computerPlaysWhiteChanged);
  QObject::connect(c, &BoardController::computerPlaysBlackChanged, b,
                   &TChessBrd::computerPlaysBlackChanged);
  QObject::connect(c, &BoardController::searchDepthChanged, b, &TChessBrd::searchDepthChanged);
  QObject::connect(c, &BoardController::thinkingChanged, b, &TChessBrd::thinkingChanged);
  QObject::connect(c, &BoardController::thinkingPriorityChanged, b,
                   &TChessBrd::thinkingPriorityChanged);
  QObject::connect(c, &BoardController::animateMovesChanged, b, &TChessBrd::animateMovesChanged);
  QObject::connect(c, &BoardController::pgnTagsChanged, b, &TChessBrd::pgnTagsChanged);

  // ---- The widget's own properties.
  // A picture counts as changed when another one was given; comparing their
  // pixels at every move would cost more than it tells.
  c->Watch([b] { return b->AnimationDelay(); }, [b](int v) { Q_EMIT b->animationDelayChanged(v); });
  // Signals that carry their value pass on the value the getter returned, here a bool.
  c->Watch([b] { return b->BoardLines(); }, [b](bool v) { Q_EMIT b->boardLinesChanged(v); });
  // The watched value is the image's cacheKey, a qint64. The emitter therefore takes that key and
  // ignores it, because borderBitmapChanged carries no argument.
  c->Watch([b] { return b->BorderBitmap().cacheKey(); },
           [b](qint64) { Q_EMIT b->borderBitmapChanged(); });
  // For signals without arguments, the emitter still takes the getter's type, TColor here, and
  // discards it; the two types must match for the pair to be accepted.
  c->Watch([b] { return b->BorderColor(); }, [b](TColor) { Q_EMIT b->borderColorChanged(); });
  // The font is passed by const reference, so no copy is made just to be dropped.
  c->Watch([b] { return b->CoordFont(); }, [b](const TFont&) { Q_EMIT b->coordFontChanged(); });
  c->Watch([b] { return b->CustomPieceSet().cacheKey(); },
           [b](qint64) { Q_EMIT b->customPieceSetChanged(); });
  // The coordinate set is watched as one value, so changing any of its members counts as one
  // change and sends one signal.
  c->Watch([b] { return b->DisplayCoords(); }, [b](CoordSet) { Q_EMIT b->displayCoordsChanged(); });
  c->Watch([b] { return b->LineStyle(); }, [b](const TPen&) { Q_EMIT b->lineStyleChanged(); });
  // Resizable is watched alone; the two size limits below are watched together as one pair.
  c->Watch([b] { return b->Resizable(); }, [b](bool v) { Q_EMIT b->resizableChanged(v); });
  // The two limits share one notification, sent once when either changed.
  c->Watch([b] { return std::make_pair(b->ResizeMinSize(), b->ResizeMaxSize()); },
           [b](std::pair<int, int>) { Q_EMIT b->resizeLimitsChanged(); });
  c->Watch([b] { return b->SizeOfBorder(); }, [b](int v) { Q_EMIT b->sizeOfBorderChanged(v); });
  // The square size is watched apart from the border size, so each has its own notification.
  c->Watch([b] { return b->SizeOfSquare(); }, [b](int v) { Q_EMIT b->sizeOfSquareChanged(v); });
  c->Watch([b] { return b->SquareColorDark(); },
           [b](TColor) { Q_EMIT b->squareColorDarkChanged(); });
  c->Watch([b] { return b->SquareColorLight(); },
           [b](TColor) { Q_EMIT b->squareColorLightChanged(); });
  // The dark and light square pictures are watched by cacheKey, like the border bitmap and the
  // custom piece set.
  c->Watch([b] { return b->SquareDark().cacheKey(); },
           [b](qint64) { Q_EMIT b->squareDarkChanged(); });
  c->Watch([b] { return b->SquareLight().cacheKey(); },
           [b](qint64) { Q_EMIT b->squareLightChanged(); });
  c->Watch([b] { return b->StandardSize(); },
           [b](StandardSet) { Q_EMIT b->standardSizeChanged(); });
  c->Watch([b] { return b->WhiteOnTop(); }, [b](bool v) { Q_EMIT b->whiteOnTopChanged(v); });
  c->Watch([b] { return b->DragCursor(); }, [b](TCursor) { Q_EMIT b->dragCursorChanged(); });
  // isEnabled is also false while an ancestor is disabled, so enabledChanged follows the parent's
  // state as well as the board's own.
  c->Watch([b] { return b->isEnabled(); }, [b](bool v) { Q_EMIT b->enabledChanged(v); });
  // Shown with its window unless hidden on purpose.
  c->Watch([b] { return !b->isHidden() || !b->testAttribute(Qt::WA_WState_ExplicitShowHide); },
           [b](bool v) { Q_EMIT b->visibleChanged(v); });
}

}  // namespace zarbel
