// Feeds arbitrary bytes to the UCI command handling: the whole input as a
// FEN, and its lines as a session (searches and counts kept shallow).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/position_text.h"
#include "engine/uci/uci_command.h"
#include "engine/uci/uci_engine.h"
#include "game/fen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarbel;
  using namespace zarbel::engine;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  ChessPosition position;
  if (!ParseFen(input, position)) {
    // A FEN that was read must read back to the same position.
    ChessPosition again;
    if (ParseFen(ToFen(position), again) || !(again == position)) __builtin_trap();
  }

  std::size_t lines = 0;
  UciEngine uci([&](const std::string& line) { lines += line.empty() ? 0 : 1; },
                UciEngine::Settings{.synchronous = true, .depthCap = 2});
  std::size_t start = 0;
  while (start <= input.size()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    if (!uci.HandleLine(input.substr(start, end - start))) break;
    start = end + 1;
  }
  return 0;
}
