// Alpha-beta search in negamax form with iterative deepening, a capture
// search below the nominal depth, and move ordering by the previous line,
// captures and a history table.
#include <algorithm>

#include "engine/chess_engine.h"

namespace zarbel::engine {
namespace {

// Nodes between two looks at the clock, less one (a mask).
constexpr std::uint64_t kClockCheckInterval = 2047;

}  // namespace

void ChessEngine::Reset() {
  for (auto& colorTable : EvalTable) {
    for (auto& pieceTable : colorTable) pieceTable.fill(0);
  }
  pawnEntries_.fill(PawnEntry{});
  for (auto& row : PrincipalVariation) row.fill(EngineMove{});
  PVLength.fill(0);
  for (auto& row : HistoryScore) row.fill(0);
  FollowPV = false;
  BoardColor.fill(kEmpty);
  BoardPiece.fill(kEmpty);
  RecomputeDerivedState();
  SideToMove = kWhite;
  Opponent = kBlack;
  CastleRights = 0;
  EnPassantSquare = -1;
  FiftyCount = 0;
  Ply = 0;
  FirstMove.fill(0);
  EndMove.fill(0);
  pickNext_.fill(-1);
  MoveStackOverflow = false;
  NodeCount = 0;
  PlyLimitHits = 0;
  StackLimitHits = 0;
}

bool ChessEngine::Think(const SearchLimits& limits) {
  BuildEvalTables();
  for (auto& row : HistoryScore) row.fill(0);
  NodeCount = 0;
  PlyLimitHits = 0;
  StackLimitHits = 0;
  rootLineWritten_ = false;
  timeUp_ = false;
  hasDeadline_ = limits.moveTime.has_value();
  if (hasDeadline_) deadline_ = std::chrono::steady_clock::now() + *limits.moveTime;
  FollowPV = true;
  for (int d = 1; d <= limits.depth; ++d) {
    if (hasDeadline_) CheckClock();
    if (Stopping()) break;
    FollowPV = true;
    const int score = Search(-kInfinity, kInfinity, d);
    if (OnIteration && !Stopping()) {
      OnIteration(IterationInfo{d, score, NodeCount, PrincipalLine()});
    }
  }
  const bool chosen = rootLineWritten_ && !Stopping();
  hasDeadline_ = false;
  timeUp_ = false;
  return chosen;
}

void ChessEngine::CheckClock() {
  if (std::chrono::steady_clock::now() >= deadline_) timeUp_ = true;
}

void ChessEngine::RecordLine(EngineMove m) {
  const int p = Ply;
  PrincipalVariation[p][p] = m;
  for (int j = p + 1; j < PVLength[p + 1]; ++j) {
    PrincipalVariation[p][j] = PrincipalVariation[p + 1][j];
  }
  PVLength[p] = PVLength[p + 1];
  if (p == 0) rootLineWritten_ = true;
}

int ChessEngine::Search(int alpha, int beta, int depth) {
  ++NodeCount;
  // 1. Stop: unwind at once; the value is never used. A search with a time
  // limit looks at the clock every few thousand nodes.
  if (hasDeadline_ && (NodeCount & kClockCheckInterval) == 0) CheckClock();
  if (Stopping()) return 0;
  // 2. Leaf: settle the captures.
  if (depth == 0) return Quiesce(alpha, beta);
  PVLength[Ply] = Ply;
  // The per-ply arrays end here: score the node instead of expanding it.
  if (Ply >= kLastSearchPly) {
    ++PlyLimitHits;
    return Evaluate();
  }

  // 3. Check extension.
  const bool inCheck = SideToMoveInCheck();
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
    if (Stopping()) break;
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

int ChessEngine::Quiesce(int alpha, int beta) {
  ++NodeCount;
  PVLength[Ply] = Ply;
  if (Ply >= kLastSearchPly) {
    ++PlyLimitHits;
    return Evaluate();
  }

  // In check every evasion is searched and there is no standing pat.
  const bool inCheck = SideToMoveInCheck();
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

void ChessEngine::BoostPVMove() {
  const int p = Ply;
  FollowPV = false;
  const EngineMove pv = PrincipalVariation[0][p];
  for (int i = FirstMove[p]; i < EndMove[p]; ++i) {
    const EngineMove m = MoveStack[i].Move;
    if (m.From == pv.From && m.To == pv.To) {
      FollowPV = true;
      MoveStack[i].Score += kPVBonus;
      pickNext_[p] = -1;
      return;
    }
  }
}

void ChessEngine::PickNextMove(int i) {
  // Selection of the first entry with the highest score, then an exchange
  // with entry i. Scores do not change while a ply's moves are tried, so the
  // highest score stays the same until all entries that have it are taken:
  // meanwhile the first entry with that score is the answer, and the scan
  // can stop there instead of reading the rest of the list.
  const int p = Ply;
  const int end = EndMove[p];
  int best = -1;
  if (pickNext_[p] == i && pickCount_[p] > 0) {
    const int target = pickMax_[p];
    for (int j = i; j < end; ++j) {
      if (MoveStack[j].Score == target) {
        best = j;
        break;
      }
    }
  }
  if (best < 0) {
    best = i;
    int bestScore = MoveStack[i].Score;
    int count = 0;
    for (int j = i; j < end; ++j) {
      const int score = MoveStack[j].Score;
      if (score > bestScore) {
        best = j;
        bestScore = score;
        count = 0;
      }
      count += score == bestScore;
    }
    pickMax_[p] = bestScore;
    pickCount_[p] = count;
  }
  --pickCount_[p];
  pickNext_[p] = i + 1;
  if (best != i) std::swap(MoveStack[i], MoveStack[best]);
}

bool ChessEngine::FirstLegalMove(EngineMove& move) {
  if (Ply >= kLastSearchPly) return false;
  MoveStackOverflow = false;
  GenerateMoves();
  for (int i = FirstMove[Ply]; i < EndMove[Ply]; ++i) {
    if (TryMove(MoveStack[i].Move)) {
      UndoMove();
      move = MoveStack[i].Move;
      return true;
    }
  }
  return false;
}

std::uint64_t ChessEngine::Perft(int depth) {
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

std::uint64_t ChessEngine::Divide(int depth, const RootCount& onRootMove) {
  if (depth <= 0 || Ply >= kLastSearchPly) return 0;
  MoveStackOverflow = false;
  GenerateMoves();
  std::uint64_t total = 0;
  for (int i = FirstMove[Ply]; i < EndMove[Ply]; ++i) {
    if (StopRequested.load(std::memory_order_relaxed)) break;
    const EngineMove move = MoveStack[i].Move;
    if (!TryMove(move)) continue;
    const std::uint64_t leaves = Perft(depth - 1);
    UndoMove();
    if (StopRequested.load(std::memory_order_relaxed)) break;
    total += leaves;
    if (onRootMove) onRootMove(move, leaves);
  }
  return total;
}

}  // namespace zarbel::engine
