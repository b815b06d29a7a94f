// A 64-bit hash of a position string, used inside the game model to compare
// recorded positions quickly. Equal texts give equal hashes; the callers
// compare the texts themselves when the hashes agree.
#pragma once

#include <cstdint>
#include <string_view>

namespace zarbel {

inline std::uint64_t BoardHash(std::string_view text) {
  // FNV-1a: cheap, and good enough to tell 64-character boards apart.
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace zarbel
