// The search engine: its own board, move generation, evaluation and an
// alpha-beta search by iterative deepening.
//
// What the users of the engine see is narrow: import a position, search it
// to a depth or within SearchLimits (with a stop flag another thread may
// set and a report after each iteration), read the chosen line, and count
// the move tree (perft, and divide by root move). The board, the move stack
// and every other array are private; tests that must look inside use
// EngineInternals (engine/engine_internals.h).
//
// One ChessEngine object holds all searching state in fixed-size arrays, so a
// search allocates nothing. The object is meant to live as long as the board
// it plays for: the principal variation of one search orders the moves of the
// next one, so two objects given the same positions may choose differently
// between moves of equal score if their earlier searches differed.
//
// The object is large (about 170 KB of fixed arrays): create it on the heap.
//
// Threading: every method runs on one thread (the searching thread). The
// only member another thread may touch during a search is StopRequested.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/bitboards.h"
#include "engine/engine_types.h"
#include "engine/search_limits.h"
#include "game/chess_position.h"

namespace zarbel::engine {

class EngineInternals;

// What the engine reports after each completed iteration of Think.
struct IterationInfo {
  int Depth = 0;            // the nominal depth just completed
  int Score = 0;            // what Search returned at the root, side to move's view
  std::uint64_t Nodes = 0;  // calls of Search and Quiesce since Think began
  // The principal variation the iteration left, first move first; empty
  // when it recorded none. Valid during the report only.
  std::span<const EngineMove> Line;
};

class ChessEngine {
 public:
  // Fills the constant tables; the board is empty until ImportPosition.
  ChessEngine();

  ChessEngine(const ChessEngine&) = delete;
  ChessEngine& operator=(const ChessEngine&) = delete;

  // Copies a position onto the engine board and resets Ply and FiftyCount.
  // Squares holding anything but the piece letters "KQRBNP"/"kqrbnp" are
  // empty. Only bits 0..3 of the castling set count. An en-passant square on
  // rank 1 or 8, or off the board, is treated as none.
  void ImportPosition(const ChessPosition& position);

  // --- Search ---------------------------------------------------------------

  // Searches the imported position: builds the evaluation tables, clears
  // the history scores and deepens from depth 1 to limits.depth (play keeps
  // it in kMinSearchDepth..kMaxSearchDepth; deeper works, slowly), until
  // StopRequested is set or limits.moveTime has passed. Leaves the chosen
  // line in PrincipalLine().
  // Returns true when BestMove() is a legal move of this position, chosen by
  // this search. Returns false when the search was stopped (by the flag or
  // by the time) or the root had no move to choose; then BestMove() still
  // holds what an earlier search left, which must not be played.
  // HasLegalMove tells the two apart afterwards. A search stopped by time
  // has the move of its last completed iteration in that report's Line.
  bool Think(const SearchLimits& limits);
  bool Think(int depth) { return Think(SearchLimits{depth, std::nullopt}); }

  // Two public members stand further down, among the search state:
  // StopRequested, the flag that abandons a search or count, and
  // OnIteration, the report after each iteration. Declared up here they
  // would shift every array of the object, which measurably slowed the
  // leaf counts.

  // The line the last search left (also a stopped one's, which may be
  // partial or empty), first move first.
  std::span<const EngineMove> PrincipalLine() const {
    return {PrincipalVariation[0].data(), static_cast<std::size_t>(PVLength[0])};
  }
  // The first move of the line: what the last search chose when Think
  // returned true. All zero (a8 to a8) before the first search.
  EngineMove BestMove() const { return PrincipalVariation[0][0]; }
  // Calls of Search and Quiesce since the last Think began.
  std::uint64_t Nodes() const { return NodeCount; }

  // The first legal move of the current position in generation order;
  // false (move unchanged) when the side to move has none, being mated or
  // stalemated.
  bool FirstLegalMove(EngineMove& move);
  bool HasLegalMove() {
    EngineMove move;
    return FirstLegalMove(move);
  }

  // Makes the engine as newly created: principal variation and its lengths,
  // history scores, evaluation tables and the board cleared.
  void Reset();

  // --- Counting the move tree -------------------------------------------------

  // Counts the leaves of the move tree to the given depth from the current
  // position, trying each generated move with TryMove as the search does.
  // Returns 1 for depth <= 0. Stops early (with a partial count) when
  // StopRequested is set.
  std::uint64_t Perft(int depth);

  // The same count split by the legal root moves: reports each with its
  // count in generation order and returns the sum (0, with no report, for
  // depth <= 0). A root move whose count a stop cut short is not reported;
  // the sum holds the reported ones only.
  using RootCount = std::function<void(EngineMove move, std::uint64_t leaves)>;
  std::uint64_t Divide(int depth, const RootCount& onRootMove);

 private:
  friend class EngineInternals;
  // The text helpers read the board and play moves on it.
  friend ChessPosition ExportPosition(const ChessEngine& engine);
  friend bool PlayMoveText(ChessEngine& engine, ChessPosition& position, std::string_view text,
                           std::string& error);

  // --- Position and move generation ---------------------------------------

  // Fills the constant tables. The constructor calls it; calling it again
  // changes nothing.
  void LoadEngineTables();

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
  // move is not legal: it leaves the own king attacked, castles out of,
  // through or into check, castles without king and rook at home, or takes
  // en passant a pawn that is not there (the last two only in hand-made
  // positions).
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

  // --- Search internals -------------------------------------------------------

  // Scores of the current position for the side to move, within the window
  // alpha..beta; called by Think and by each other.
  int Search(int alpha, int beta, int depth);
  int Quiesce(int alpha, int beta);
  // Gives the previous line's move at this ply the first place.
  void BoostPVMove();
  // Exchanges the best-scored of the moves i .. EndMove[Ply] - 1 (the first
  // of equals) with move i. Call it for i = FirstMove[Ply], FirstMove[Ply] +
  // 1, ... in turn after each generation.
  void PickNextMove(int i);

  // Whether the search is to unwind: a stop was asked or its time is up.
  bool Stopping() const { return StopRequested.load(std::memory_order_relaxed) || timeUp_; }
  // Looks at the clock of a search with a time limit; sets timeUp_ once the
  // time has passed.
  void CheckClock();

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

 public:
  // Set by another thread to abandon the search or count; the engine never
  // clears it.
  std::atomic<bool> StopRequested{false};

 private:
  // Whether the running search has a time limit, and whether it has passed.
  // (They fill the space before the next 64-bit member.)
  bool hasDeadline_ = false;
  bool timeUp_ = false;
  // Calls of Search and Quiesce since the last Think began.
  std::uint64_t NodeCount = 0;
  // Nodes since the last Think began that were scored by Evaluate instead of
  // being expanded because the path reached the last ply of the per-ply
  // arrays, resp. because their moves did not fit into MoveStack.
  std::uint64_t PlyLimitHits = 0;
  std::uint64_t StackLimitHits = 0;

 public:
  // Optional: called after each iteration that was not stopped. It may read
  // the engine but must not change it.
  std::function<void(const IterationInfo&)> OnIteration;

 private:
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

  using Bitboard = bitboards::Bitboard;

  // Board changes that keep the square sets and running sums in step.
  void PutPiece(int square, int color, int piece);
  void ClearSquare(int square);

  // Whether the side to move is in check, computed once per position.
  bool SideToMoveInCheck() {
    const std::int8_t state = checkState_[Ply];
    return state >= 0 ? state == 1 : ComputeCheckState();
  }
  bool ComputeCheckState();
  bool IsAttackedWith(int square, int side, Bitboard occupied) const;
  Bitboard AttackersOf(int square, int side) const;
  void MakeMoveOnBoard(EngineMove move, int side);
  bool MakeAndTest(EngineMove move);
  bool TrySpecialMove(EngineMove move);
  void UndoRookOrVictim(EngineMove move, int side);
  void RecomputeDerivedState();

  template <bool CapturesOnly>
  void GenerateList();
  template <bool CapturesOnly>
  void GeneratePawnMoves(int s);
  template <bool CapturesOnly, int... Ds>
  void GenerateSlider(int s, int piece);
  template <bool CapturesOnly, int D>
  void GenerateRay(int s, int piece, Bitboard occupied, Bitboard enemy);
  template <bool CapturesOnly>
  void GenerateLeaper(int s, int piece);
  void GenerateEnPassant();
  void Push(int from, int to, int promote, int flags, int score);
  void RecordLine(EngineMove m);
  bool CastleSquaresFree(int to) const;

  // Occupied squares by colour and by piece code (both colours).
  std::array<Bitboard, 2> colorSet_{};
  std::array<Bitboard, 6> pieceSet_{};
  // Sum of EvalTable over each colour's pieces, kept by every board change,
  // and its value before the move made at each ply.
  std::array<std::int32_t, 2> tableScore_{};
  std::array<std::array<std::int32_t, 2>, kMaxPly + 1> savedTableScore_{};
  // Pawns per colour and file; files a..h at 1..8, 0 and 9 stay 0.
  std::array<std::array<std::int32_t, 10>, 2> pawnFileCount_{};
  // PickNextMove's knowledge of the moves still to try at each ply: the
  // highest score among them and how many have it, valid while the calls
  // come in order (pickNext_ is the index expected next, -1 after a new list).
  std::array<std::int32_t, kMaxPly> pickMax_{};
  std::array<std::int32_t, kMaxPly> pickCount_{};
  std::array<std::int32_t, kMaxPly> pickNext_{};
  // Whether the side to move at each ply is in check, once known, and when
  // it is: the squares a move other than the king's must reach to end the
  // check (the checker and the squares between it and the king).
  std::array<std::int8_t, kMaxPly + 1> checkState_{};
  std::array<Bitboard, kMaxPly + 1> evasionTargets_{};

  // Pawn-structure terms (doubled, isolated, passed) depend only on where
  // the pawns of both colours stand and on EvalTable, so they are kept in a
  // small table by pawn placement, cleared whenever EvalTable is rebuilt.
  struct PawnEntry {
    Bitboard white = ~Bitboard{0};  // both all ones: an empty slot
    Bitboard black = ~Bitboard{0};
    std::int32_t score[2] = {0, 0};
  };
  static constexpr int kPawnEntries = 4096;
  int PawnStructureScore(int color) const;
  const PawnEntry& PawnStructure() const;
  mutable std::array<PawnEntry, kPawnEntries> pawnEntries_{};

  bool rootLineWritten_ = false;
  // When the running search must end, if hasDeadline_.
  std::chrono::steady_clock::time_point deadline_{};
};

}  // namespace zarbel::engine
