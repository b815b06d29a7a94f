/*
 * Table-driven checks of IsLegalMove and HasLegalMove on positions set up through the fixture's
 * Place. Each LegalityRow pairs a Scene (placement, side to move, castling set, en-passant square)
 * with a from and to square and the expected answer. The parameterized test places the scene and
 * asks once, then requires an empty view log and an unchanged board, so asking must neither paint
 * nor move anything. Rows are grouped into suites for pawns, other pieces, castling, king safety
 * and refused squares, each test named after its row; HasLegalMoveTest judges whole positions the
 * same way.
 */
#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

using namespace zarbel;

namespace {

using enum Square;
using enum CanStillCastle;

// Rows that give only this placement keep the Scene defaults: White to move, an empty castling set
// and no en-passant square.
constexpr std::string_view kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";
// Both kings and all four rooks on their home squares with nothing between them, so in the
// castling rows only the added attackers, blockers or missing rights decide.
constexpr std::string_view kCastlingBoard = "r3k2r/8/8/8/8/8/8/R3K2R";
const CastleSet kAll = CastleSet::All();

struct LegalityRow {
  const char* name;
  Scene scene;
  Square from;
  Square to;
  bool legal;
};

// Each row runs on a fresh GameTest, so no game, view or log state carries from one row to the
// next.
class Legality : public GameTest, public testing::WithParamInterface<LegalityRow> {};

TEST_P(Legality, DecidesTheMove) {
  const LegalityRow& row = GetParam();
  // Place clears the log after writing the scene, so anything logged by the next line comes from
  // IsLegalMove alone.
  Place(row.scene);
  EXPECT_EQ(game.IsLegalMove(row.from, row.to), row.legal);
  // Asking changes nothing and paints nothing.
  EXPECT_TRUE(view.log.empty());
  // The board must read back exactly as placed, so a trial move that is made and undone inside
  // IsLegalMove still passes if it restores every square.
  EXPECT_EQ(game.Position(), BoardText(row.scene.placement));
}

// Google Test appends this to the suite name; names must be unique within the suite and use only
// letters, digits and underscores.
std::string RowName(const testing::TestParamInfo<LegalityRow>& info) {
  return info.param.name;
}

// EnPassantWhateverStandsBeside puts a knight, not a pawn, on e5 and still expects d5xe6 to be
// accepted, so the en-passant square alone allows the diagonal step;
// DiagonalToBlankWithoutEnPassant is the same board without that square and is refused.
INSTANTIATE_TEST_SUITE_P(
    Pawns, Legality,
    testing::Values(
        LegalityRow{"DoubleStep", {kStart}, E2, E4, true},
        LegalityRow{
            "DoubleStepBlocked", {"rnbqkbnr/pppppppp/8/8/8/4N3/PPPPPPPP/R1BQKBNR"}, E2, E4, false},
        LegalityRow{"DoubleStepOnlyFromSecondRank", {"4k3/8/8/8/8/4P3/8/4K3"}, E3, E5, false},
        LegalityRow{"SingleStep", {"4k3/8/8/8/8/4P3/8/4K3"}, E3, E4, true},
        LegalityRow{"ThreeSquares", {kStart}, E2, E5, false},
        LegalityRow{"EnPassant", {"4k3/8/8/3Pp3/8/8/8/4K3", true, {}, E6}, D5, E6, true},
        LegalityRow{"EnPassantWhateverStandsBeside",
                    {"4k3/8/8/3PN3/8/8/8/4K3", true, {}, E6},
                    D5,
                    E6,
                    true},
        LegalityRow{"DiagonalToBlankWithoutEnPassant", {"4k3/8/8/3Pp3/8/8/8/4K3"}, D5, E6, false},
        LegalityRow{"StepOntoBlank", {"4k3/8/8/3Pp3/8/8/8/4K3"}, D5, D6, true},
        LegalityRow{"NoCaptureStraightAhead", {"4k3/8/3p4/3P4/8/8/8/4K3"}, D5, D6, false},
        LegalityRow{"CaptureDiagonally", {"4k3/8/4p3/3P4/8/8/8/4K3"}, D5, E6, true},
        LegalityRow{"NoSidewaysLeap", {"4k3/8/2p5/4P3/8/8/8/4K3"}, E5, C6, false},
        LegalityRow{"BlackNotUpwards", {"4k3/8/8/4p3/8/8/8/4K3", false}, E5, E6, false},
        LegalityRow{"BlackDoubleStep", {kStart, false}, E7, E5, true},
        LegalityRow{"BlackEnPassant", {"4k3/8/8/8/3pP3/8/8/4K3", false, {}, E3}, D4, E3, true}),
    RowName);

// RookNotThroughOwnKing moves a1 to f1 across the king on e1. KingNotTwoSquaresWithoutRook keeps
// every right in the set but has no rook, so the board must also hold the rook. KingNotNextToKing
// would put the kings on e4 and e5.
INSTANTIATE_TEST_SUITE_P(
    Pieces, Legality,
    testing::Values(
        LegalityRow{"KnightJumps", {kStart}, G1, F3, true},
        LegalityRow{"KnightNotStraight", {kStart}, G1, G3, false},
        LegalityRow{"BishopBlockedByOwnPawn", {kStart}, F1, C4, false},
        LegalityRow{"BishopOpenDiagonal", {"4k3/8/8/8/8/8/8/2B1K3"}, C1, H6, true},
        LegalityRow{"BishopTakesFirstPiece", {"4k3/8/8/8/8/4p3/8/2B1K3"}, C1, E3, true},
        LegalityRow{"BishopNotBeyondFirstPiece", {"4k3/8/8/8/8/4p3/8/2B1K3"}, C1, F4, false},
        LegalityRow{"BishopNotStraight", {"4k3/8/8/8/8/8/8/2B1K3"}, C1, C5, false},
        LegalityRow{"RookAlongFile", {"4k3/8/8/8/8/8/8/R3K3"}, A1, A8, true},
        LegalityRow{"RookAlongRank", {"4k3/8/8/8/8/8/8/R3K3"}, A1, D1, true},
        LegalityRow{"RookBlocked", {"4k3/8/8/8/P7/8/8/R3K3"}, A1, A8, false},
        LegalityRow{"RookNotThroughOwnKing", {"4k3/8/8/8/8/8/8/R3K3"}, A1, F1, false},
        LegalityRow{"QueenDiagonal", {"4k3/8/8/8/8/8/8/3QK3"}, D1, H5, true},
        LegalityRow{"QueenStraight", {"4k3/8/8/8/8/8/8/3QK3"}, D1, D8, true},
        LegalityRow{"QueenNotLikeKnight", {"4k3/8/8/8/8/8/8/3QK3"}, D1, E3, false},
        LegalityRow{"KingStep", {"4k3/8/8/8/8/8/8/4K3"}, E1, E2, true},
        LegalityRow{
            "KingNotTwoSquaresWithoutRook", {"4k3/8/8/8/8/8/8/4K3", true, kAll}, E1, G1, false},
        LegalityRow{"KingNotNextToKing", {"8/8/8/4k3/8/4K3/8/8"}, E3, E4, false},
        LegalityRow{"KingBesideButNotNext", {"8/8/8/4k3/8/4K3/8/8"}, E3, E2, true}),
    RowName);

// The bishop on a2 in OnlyB1Attacked covers b1, which the king neither crosses nor lands on, so
// queen-side castling stays legal; PieceOnB1 shows b1 must still be empty. TargetAttacked has a
// rook on g8 covering g1, PassingSquareAttacked a bishop on h3 covering f1, OutOfCheck a rook on
// e4 checking e1, and MemberMissing a set without White's king side.
INSTANTIATE_TEST_SUITE_P(
    Castling, Legality,
    testing::Values(
        LegalityRow{"WhiteKingSide", {kCastlingBoard, true, kAll}, E1, G1, true},
        LegalityRow{"WhiteQueenSide", {kCastlingBoard, true, kAll}, E1, C1, true},
        LegalityRow{"BlackKingSide", {kCastlingBoard, false, kAll}, E8, G8, true},
        LegalityRow{"BlackQueenSide", {kCastlingBoard, false, kAll}, E8, C8, true},
        LegalityRow{
            "PassingSquareAttacked", {"r3k2r/8/8/8/8/7b/8/R3K2R", true, kAll}, E1, G1, false},
        LegalityRow{"TargetAttacked", {"r3k1r1/8/8/8/8/8/8/R3K2R", true, kAll}, E1, G1, false},
        LegalityRow{"OnlyB1Attacked", {"r3k2r/8/8/8/8/8/b7/R3K2R", true, kAll}, E1, C1, true},
        LegalityRow{"PieceOnB1", {"r3k2r/8/8/8/8/8/8/RN2K2R", true, kAll}, E1, C1, false},
        LegalityRow{"KnightInsteadOfRook", {"r3k2r/8/8/8/8/8/8/R3K2N", true, kAll}, E1, G1, false},
        LegalityRow{"MemberMissing",
                    {kCastlingBoard, true, {WhiteQueenSide, BlackKingSide}},
                    E1,
                    G1,
                    false},
        LegalityRow{"OutOfCheck", {"r3k2r/8/8/8/4r3/8/8/R3K2R", true, kAll}, E1, G1, false},
        LegalityRow{"StepAsideFromCheck", {"r3k2r/8/8/8/4r3/8/8/R3K2R", true, kAll}, E1, F1, true},
        LegalityRow{"BlackPassingSquareAttacked",
                    {"r3k2r/8/7B/8/8/8/8/R3K2R", false, kAll},
                    E8,
                    G8,
                    false}),
    RowName);

// In EnPassantUncoversOwnKing, b5xc6 lifts both the b5 and c5 pawns off the fifth rank and opens
// it from the rook on h5 to the king on a5; the row without that rook is legal. The last two rows
// expect a Black side with no king to have no move, while White with no king moves freely.
INSTANTIATE_TEST_SUITE_P(
    KingSafety, Legality,
    testing::Values(
        LegalityRow{"PinnedBishopStays", {"4k3/4r3/8/8/8/8/4B3/4K3"}, E2, D3, false},
        LegalityRow{"PinnedRookAlongThePin", {"4k3/4r3/8/8/8/8/4R3/4K3"}, E2, E5, true},
        LegalityRow{"PinnedRookTakesPinner", {"4k3/4r3/8/8/8/8/4R3/4K3"}, E2, E7, true},
        LegalityRow{"PinnedRookOffThePin", {"4k3/4r3/8/8/8/8/4R3/4K3"}, E2, D2, false},
        LegalityRow{"CheckIgnored", {"4k3/8/8/8/8/8/3PB3/r3K3"}, D2, D3, false},
        LegalityRow{"CheckBlocked", {"4k3/8/8/8/8/8/3PB3/r3K3"}, E2, D1, true},
        LegalityRow{
            "EnPassantUncoversOwnKing", {"4k3/8/8/KPp4r/8/8/8/8", true, {}, C6}, B5, C6, false},
        LegalityRow{"EnPassantWithoutDanger", {"4k3/8/8/KPp5/8/8/8/8", true, {}, C6}, B5, C6, true},
        LegalityRow{"BlackEnPassantUncoversOwnKing",
                    {"4K3/8/8/8/kpP4R/8/8/8", false, {}, C3},
                    B4,
                    C3,
                    false},
        LegalityRow{"NoBlackKingNoBlackMove", {"8/4p3/8/8/8/8/8/4K3", false}, E7, E6, false},
        LegalityRow{"NoWhiteKingNoRestraint", {"4k3/8/8/8/8/8/8/R7"}, A1, A7, true}),
    RowName);

// The out-of-range squares must be refused rather than used as board indices.
INSTANTIATE_TEST_SUITE_P(
    Refusals, Legality,
    testing::Values(
        LegalityRow{"PieceOfTheOtherSide", {kStart}, E7, E5, false},
        LegalityRow{"EmptyFrom", {kStart}, E4, E5, false},
        LegalityRow{"OntoOwnPiece", {kStart}, D1, D2, false},
        LegalityRow{"SameSquare", {kStart}, E2, E2, false},
        LegalityRow{"FromNone", {kStart}, None, E4, false},
        LegalityRow{"ToNone", {kStart}, E2, None, false},
        LegalityRow{"To65", {kStart}, E2, static_cast<Square>(65), false},
        LegalityRow{"From200", {kStart}, static_cast<Square>(200), E4, false},
        LegalityRow{
            "From255To255", {kStart}, static_cast<Square>(255), static_cast<Square>(255), false}),
    RowName);

struct HasMoveRow {
  const char* name;
  Scene scene;
  bool hasMove;
};

class HasLegalMoveTest : public GameTest, public testing::WithParamInterface<HasMoveRow> {};

// Place sets the scene and clears the log; only the yes-or-no answer is checked here.
TEST_P(HasLegalMoveTest, FindsAnyLegalMove) {
  Place(GetParam().scene);
  EXPECT_EQ(game.HasLegalMove(), GetParam().hasMove);
}

// Mated has the queen on b7 protected by the king on b6; Stalemated leaves the king on a8 no
// square and no check. The name generator converts the row's char pointer to the std::string
// Google Test expects.
INSTANTIATE_TEST_SUITE_P(
    Positions, HasLegalMoveTest,
    testing::Values(HasMoveRow{"Initial", {kStart}, true},
                    HasMoveRow{"Stalemated", {"k7/8/1Q6/8/8/8/8/7K", false}, false},
                    HasMoveRow{"Mated", {"k7/1Q6/1K6/8/8/8/8/8", false}, false},
                    HasMoveRow{"CheckWithEscape", {"k7/1Q6/8/8/8/8/8/7K", false}, true},
                    HasMoveRow{"OnlyEnPassantLeft", {"8/8/8/k7/Pp6/1P6/8/7K", false, {}, A3}, true},
                    HasMoveRow{"NoBlackKing", {"8/4p3/8/8/8/8/8/4K3", false}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
