// Alpha-beta search in negamax form with iterative deepening, a capture
// search below the nominal depth, and move ordering by the previous line,
// captures and a history table.
#include <algorithm>

#include "tests/engine/reference/reference_engine.h"

namespace zarbel::engine::reference {

void ReferenceEngine::Reset() {
  for (auto& row : PrincipalVariation) row.fill(EngineMove{});
  PVLength.fill(0);
  for (auto& row : HistoryScore) row.fill(0);
  FollowPV = false;
  BoardColor.fill(kEmpty);
  BoardPiece.fill(kEmpty);
  SideToMove = kWhite;
  Opponent = kBlack;
  CastleRights = 0;
  EnPassantSquare = -1;
  FiftyCount = 0;
  Ply = 0;
  FirstMove.fill(0);
  EndMove.fill(0);
  MoveStackOverflow = false;
  NodeCount = 0;
  PlyLimitHits = 0;
  StackLimitHits = 0;
}

bool ReferenceEngine::Think(int depth) {
  BuildEvalTables();
  for (auto& row : HistoryScore) row.fill(0);
  NodeCount = 0;
  PlyLimitHits = 0;
  StackLimitHits = 0;
  rootLineWritten_ = false;
  FollowPV = true;
  for (int d = 1; d <= depth; ++d) {
    if (StopRequested.load(std::memory_order_relaxed)) break;
    FollowPV = true;
    const int score = Search(-kInfinity, kInfinity, d);
    if (OnIteration && !StopRequested.load(std::memory_order_relaxed)) {
      OnIteration(IterationInfo{d, score, NodeCount});
    }
  }
  return rootLineWritten_ && !StopRequested.load(std::memory_order_relaxed);
}

void ReferenceEngine::RecordLine(EngineMove m) {
  const int p = Ply;
  PrincipalVariation[p][p] = m;
  for (int j = p + 1; j < PVLength[p + 1]; ++j) {
    PrincipalVariation[p][j] = PrincipalVariation[p + 1][j];
  }
  PVLength[p] = PVLength[p + 1];
  if (p == 0) rootLineWritten_ = true;
}

int ReferenceEngine::Search(int alpha, int beta, int depth) {
  ++NodeCount;
  // 1. Stop: unwind at once; the value is never used.
  if (StopRequested.load(std::memory_order_relaxed)) return 0;
  // 2. Leaf: settle the captures.
  if (depth == 0) return Quiesce(alpha, beta);
  PVLength[Ply] = Ply;
  // The per-ply arrays end here: score the node instead of expanding it.
  if (Ply >= kLastSearchPly) {
    ++PlyLimitHits;
    return Evaluate();
  }

  // 3. Check extension.
  const bool inCheck = InCheck(SideToMove);
  if (inCheck) ++depth;

  // 4. Generate and put the previous line's move first.
  MoveStackOverflow = false;
  GenerateMoves();
  if (MoveStackOverflow) {
    ++StackLimitHits;
    return Evaluate();
  }
  if (FollowPV) BoostPVMove();

  // 5. Move loop.
  bool found = false;
  for (int i = FirstMove[Ply]; i < EndMove[Ply]; ++i) {
    if (StopRequested.load(std::memory_order_relaxed)) break;
    PickNextMove(i);
    const EngineMove m = MoveStack[i].Move;
    if (!TryMove(m)) continue;
    found = true;
    const int x = -Search(-beta, -alpha, depth - 1);
    UndoMove();
    if (x > alpha) {
      HistoryScore[m.From][m.To] += depth;
      // 6. Cut-off.
      if (x >= beta) return beta;
      // 7. A new best line.
      alpha = x;
      RecordLine(m);
    }
  }

  // 8. Mate or stalemate, then the fifty-move rule inside the search path.
  if (!found) return inCheck ? Ply - kMateScore : 0;
  if (FiftyCount > 100) return 0;
  return alpha;
}

int ReferenceEngine::Quiesce(int alpha, int beta) {
  ++NodeCount;
  PVLength[Ply] = Ply;
  if (Ply >= kLastSearchPly) {
    ++PlyLimitHits;
    return Evaluate();
  }

  // In check every evasion is searched and there is no standing pat.
  const bool inCheck = InCheck(SideToMove);
  MoveStackOverflow = false;
  if (inCheck) {
    GenerateMoves();
  } else {
    const int x = Evaluate();
    if (x >= beta) return beta;
    if (x > alpha) alpha = x;
    GenerateCaptures();
  }
  if (MoveStackOverflow) {
    ++StackLimitHits;
    return Evaluate();
  }
  if (FollowPV) BoostPVMove();

  bool found = false;
  for (int i = FirstMove[Ply]; i < EndMove[Ply]; ++i) {
    PickNextMove(i);
    const EngineMove m = MoveStack[i].Move;
    if (!TryMove(m)) continue;
    found = true;
    const int x = -Quiesce(-beta, -alpha);
    UndoMove();
    if (x > alpha) {
      if (x >= beta) return beta;
      alpha = x;
      RecordLine(m);
    }
  }

  if (!found && inCheck) return Ply - kMateScore;
  return alpha;
}

void ReferenceEngine::BoostPVMove() {
  const int p = Ply;
  FollowPV = false;
  const EngineMove pv = PrincipalVariation[0][p];
  for (int i = FirstMove[p]; i < EndMove[p]; ++i) {
    const EngineMove m = MoveStack[i].Move;
    if (m.From == pv.From && m.To == pv.To) {
      FollowPV = true;
      MoveStack[i].Score += kPVBonus;
      return;
    }
  }
}

void ReferenceEngine::PickNextMove(int i) {
  const int end = EndMove[Ply];
  int best = i;
  for (int j = i + 1; j < end; ++j) {
    if (MoveStack[j].Score > MoveStack[best].Score) best = j;
  }
  if (best != i) std::swap(MoveStack[i], MoveStack[best]);
}

std::uint64_t ReferenceEngine::Perft(int depth) {
  if (depth <= 0) return 1;
  if (Ply >= kLastSearchPly) return 0;
  MoveStackOverflow = false;
  GenerateMoves();
  std::uint64_t leaves = 0;
  for (int i = FirstMove[Ply]; i < EndMove[Ply]; ++i) {
    if (StopRequested.load(std::memory_order_relaxed)) break;
    if (!TryMove(MoveStack[i].Move)) continue;
    leaves += depth == 1 ? 1 : Perft(depth - 1);
    UndoMove();
  }
  return leaves;
}

}  // namespace zarbel::engine::reference
