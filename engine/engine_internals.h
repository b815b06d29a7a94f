// The inside of a ChessEngine, opened for the engine's own tests: the board,
// the move stack, the search line, the counters and the tables, by
// reference under the names the engine uses, and its internal steps
// (generation, making moves, evaluation, the search functions).
//
// Everything here may be read and written; writing breaks the engine unless
// the test knows what it does (the board, for one, must only change through
// ImportPosition, TryMove and UndoMove, which keep the engine's square sets
// and running sums in step). Programs use the narrow interface of ChessEngine
// instead.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/chess_engine.h"

namespace zarbel::engine {

class EngineInternals {
 public:
  explicit EngineInternals(ChessEngine& engine)
      : BoardColor(engine.BoardColor),
        BoardPiece(engine.BoardPiece),
        SideToMove(engine.SideToMove),
        Opponent(engine.Opponent),
        CastleRights(engine.CastleRights),
        EnPassantSquare(engine.EnPassantSquare),
        FiftyCount(engine.FiftyCount),
        Ply(engine.Ply),
        MoveStack(engine.MoveStack),
        FirstMove(engine.FirstMove),
        EndMove(engine.EndMove),
        HistoryScore(engine.HistoryScore),
        UndoStack(engine.UndoStack),
        MoveStackOverflow(engine.MoveStackOverflow),
        PrincipalVariation(engine.PrincipalVariation),
        PVLength(engine.PVLength),
        FollowPV(engine.FollowPV),
        NodeCount(engine.NodeCount),
        PlyLimitHits(engine.PlyLimitHits),
        StackLimitHits(engine.StackLimitHits),
        EvalTable(engine.EvalTable),
        StopRequested(engine.StopRequested),
        OnIteration(engine.OnIteration),
        engine_(engine) {}

  EngineInternals(const EngineInternals&) = delete;
  EngineInternals& operator=(const EngineInternals&) = delete;

  ChessEngine& Engine() const { return engine_; }

  // --- The engine's state ------------------------------------------------------

  std::array<std::int32_t, 64>& BoardColor;
  std::array<std::int32_t, 64>& BoardPiece;
  std::int32_t& SideToMove;
  std::int32_t& Opponent;
  std::int32_t& CastleRights;
  std::int32_t& EnPassantSquare;
  std::int32_t& FiftyCount;
  std::int32_t& Ply;

  std::array<ScoredMove, kMoveStackSize>& MoveStack;
  std::array<std::int32_t, kMaxPly>& FirstMove;
  std::array<std::int32_t, kMaxPly>& EndMove;
  std::array<std::array<std::int32_t, 64>, 64>& HistoryScore;
  std::array<UndoRecord, kMaxPly>& UndoStack;
  bool& MoveStackOverflow;

  std::array<std::array<EngineMove, kMaxPly>, kMaxPly>& PrincipalVariation;
  std::array<std::int32_t, kMaxPly>& PVLength;
  bool& FollowPV;

  std::uint64_t& NodeCount;
  std::uint64_t& PlyLimitHits;
  std::uint64_t& StackLimitHits;

  std::array<std::array<std::array<std::int32_t, 64>, 6>, 2>& EvalTable;

  std::atomic<bool>& StopRequested;
  std::function<void(const IterationInfo&)>& OnIteration;

  // --- The engine's steps ------------------------------------------------------

  void ImportPosition(const ChessPosition& position) const { engine_.ImportPosition(position); }
  void GenerateMoves() const { engine_.GenerateMoves(); }
  void GenerateCaptures() const { engine_.GenerateCaptures(); }
  bool TryMove(EngineMove move) const { return engine_.TryMove(move); }
  void UndoMove() const { engine_.UndoMove(); }
  bool IsAttacked(int square, int side) const { return engine_.IsAttacked(square, side); }
  bool InCheck(int side) const { return engine_.InCheck(side); }
  void BuildEvalTables() const { engine_.BuildEvalTables(); }
  int Evaluate() const { return engine_.Evaluate(); }
  int Search(int alpha, int beta, int depth) const { return engine_.Search(alpha, beta, depth); }
  int Quiesce(int alpha, int beta) const { return engine_.Quiesce(alpha, beta); }
  void PickNextMove(int i) const { engine_.PickNextMove(i); }
  bool Think(int depth) const { return engine_.Think(depth); }
  bool Think(const SearchLimits& limits) const { return engine_.Think(limits); }
  std::uint64_t Perft(int depth) const { return engine_.Perft(depth); }
  bool FirstLegalMove(EngineMove& move) const { return engine_.FirstLegalMove(move); }
  bool HasLegalMove() const { return engine_.HasLegalMove(); }
  void Reset() const { engine_.Reset(); }

 private:
  ChessEngine& engine_;
};

namespace internals_detail {
struct OwnedEngine {
  std::unique_ptr<ChessEngine> owned = std::make_unique<ChessEngine>();
};
}  // namespace internals_detail

// A new ChessEngine of its own (on the heap, being large) with its inside
// open.
class OpenEngine : private internals_detail::OwnedEngine, public EngineInternals {
 public:
  OpenEngine() : EngineInternals(*owned) {}
};

}  // namespace zarbel::engine
