// The bench signature kept in the repository. A change of the search that
// changes it must update it here on purpose, saying why.
#include <gtest/gtest.h>

#include "bench/engine/bench_positions.h"

namespace zarbel::engine {
namespace {

constexpr std::uint64_t kBenchSignature = 769640;

TEST(BenchSignatureTest, MatchesTheRecordedNodeCount) {
  EXPECT_EQ(BenchSignature(), kBenchSignature);
}

}  // namespace
}  // namespace zarbel::engine
