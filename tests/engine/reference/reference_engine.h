// A plain, unoptimised copy of the engine, kept as the yardstick for the
// real one: every table, loop and order written the direct way (64-square
// scans for attacks, checks and evaluation). Tests compare the real engine's
// moves, counts and lines with this one on many positions; it is never
// linked into the program.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

#include "engine/engine_types.h"
#include "game/chess_position.h"

namespace zarbel::engine::reference {

// What the engine reports after each completed iteration of Think.
struct IterationInfo {
  int Depth = 0;            // the nominal depth just completed
  int Score = 0;            // what Search returned at the root, side to move's view
  std::uint64_t Nodes = 0;  // calls of Search and Quiesce since Think began
};

class ReferenceEngine {
 public:
  // Fills the constant tables; the board is empty until ImportPosition.
  ReferenceEngine();

  ReferenceEngine(const ReferenceEngine&) = delete;
  ReferenceEngine& operator=(const ReferenceEngine&) = delete;

  // --- Position and move generation ---------------------------------------

  // Fills the constant tables. The constructor calls it; calling it again
  // changes nothing.
  void LoadEngineTables();

  // Copies a position onto the engine board and resets Ply and FiftyCount.
  // Squares holding anything but the piece letters "KQRBNP"/"kqrbnp" are
  // empty. Only bits 0..3 of the castling set count. An en-passant square on
  // rank 1 or 8, or off the board, is treated as none.
  void ImportPosition(const ChessPosition& position);

  // Appends the pseudo-legal moves (all moves, resp. captures and promotion
  // advances) of SideToMove for the current Ply to MoveStack, from
  // FirstMove[Ply] to EndMove[Ply], and sets FirstMove[Ply + 1].
  // Precondition: Ply < kLastSearchPly. Moves that would not fit into
  // MoveStack are dropped and MoveStackOverflow is set.
  void GenerateMoves();
  void GenerateCaptures();

  // Appends one move (or its four promotions) at the current Ply, scored.
  void AddMove(int from, int to, int flags);
  void AddPromotions(int from, int to, int flags);

  // Makes a generated move. Returns false, with the board unchanged, when the
  // move is not legal (own king left attacked, a castling through or out of
  // check, or a castling without its king and rook at home).
  bool TryMove(EngineMove move);
  // Takes back the move of the last successful TryMove.
  void UndoMove();

  // Whether a piece of colour side attacks the engine square.
  bool IsAttacked(int square, int side) const;
  // Whether the king of colour side is attacked; false when it has no king.
  bool InCheck(int side) const;

  // --- Evaluation ----------------------------------------------------------

  // Folds material, square tables, game phase and king shelter of the
  // current position into EvalTable.
  void BuildEvalTables();
  // Static score of the current position for the side to move.
  int Evaluate() const;

  // --- Search ---------------------------------------------------------------

  // Searches the imported position by iterative deepening from depth 1 to
  // depth and leaves the chosen line in PrincipalVariation[0]. Returns true
  // when PrincipalVariation[0][0] is a legal move of this position chosen by
  // this search; false when the search was stopped or found no legal move at
  // the root (then PrincipalVariation holds what an earlier search left).
  bool Think(int depth);

  int Search(int alpha, int beta, int depth);
  int Quiesce(int alpha, int beta);
  void BoostPVMove();
  void PickNextMove(int i);

  // Makes the engine as newly created: principal variation and its lengths,
  // history scores and the board cleared.
  void Reset();

  // Counts the leaves of the move tree to the given depth from the current
  // position, trying each generated move with TryMove as the search does.
  // Returns 1 for depth <= 0. Stops early (with a partial count) when
  // StopRequested is set.
  std::uint64_t Perft(int depth);

  // --- Engine board ----------------------------------------------------------

  std::array<std::int32_t, 64> BoardColor{};
  std::array<std::int32_t, 64> BoardPiece{};
  std::int32_t SideToMove = kWhite;
  std::int32_t Opponent = kBlack;
  std::int32_t CastleRights = 0;
  std::int32_t EnPassantSquare = -1;
  std::int32_t FiftyCount = 0;
  std::int32_t Ply = 0;

  // --- Move stack, ordering, undo ------------------------------------------

  std::array<ScoredMove, kMoveStackSize> MoveStack{};
  std::array<std::int32_t, kMaxPly> FirstMove{};
  std::array<std::int32_t, kMaxPly> EndMove{};
  std::array<std::array<std::int32_t, 64>, 64> HistoryScore{};
  std::array<UndoRecord, kMaxPly> UndoStack{};
  // Set when a generation had more moves than MoveStack could take.
  bool MoveStackOverflow = false;

  // --- Search line -----------------------------------------------------------

  std::array<std::array<EngineMove, kMaxPly>, kMaxPly> PrincipalVariation{};
  std::array<std::int32_t, kMaxPly> PVLength{};
  bool FollowPV = false;

  // Set by another thread to abandon the search; Think never clears it.
  std::atomic<bool> StopRequested{false};

  // Calls of Search and Quiesce since the last Think began.
  std::uint64_t NodeCount = 0;
  // Nodes since the last Think began that were scored by Evaluate instead of
  // being expanded because the path reached the last ply of the per-ply
  // arrays, resp. because their moves did not fit into MoveStack.
  std::uint64_t PlyLimitHits = 0;
  std::uint64_t StackLimitHits = 0;
  // Optional: called after each iteration that was not stopped. It may read
  // the engine but must not change it.
  std::function<void(const IterationInfo&)> OnIteration;

  // --- Evaluation tables -----------------------------------------------------

  std::array<std::array<std::array<std::int32_t, 64>, 6>, 2> EvalTable{};
  std::array<std::int32_t, 64> FlipSquare{};
  std::array<std::int32_t, 64> PawnTable{};
  std::array<std::int32_t, 64> KingSideShelter{};
  std::array<std::int32_t, 64> QueenSideShelter{};
  std::array<std::int32_t, 64> MinorTable{};
  std::array<std::int32_t, 64> KingMiddleTable{};
  std::array<std::int32_t, 64> KingEndTable{};

  // --- Constant tables -------------------------------------------------------

  std::array<std::int32_t, 120> Mailbox{};
  std::array<std::int32_t, 64> MailboxIndex{};
  std::array<bool, 6> SlidingPiece{};
  std::array<std::int32_t, 6> DirectionCount{};
  std::array<std::array<std::int32_t, 8>, 6> Directions{};
  std::array<std::int32_t, 64> CastleMask{};
  std::array<std::int32_t, 6> PieceValue{};

 private:
  void GeneratePawnMoves(int s, bool capturesOnly);
  void GeneratePieceMoves(int s, bool capturesOnly);
  void GenerateEnPassant();
  void RecordLine(EngineMove m);
  bool CastleSquaresFree(int to) const;

  bool rootLineWritten_ = false;
};

}  // namespace zarbel::engine::reference
