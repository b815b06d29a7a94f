// zarbel-engine: the engine as a UCI program on standard input and output.
#include <iostream>

#include "engine/uci/uci_engine.h"

int main() {
  std::ios::sync_with_stdio(false);
  return zarbel::engine::RunUciLoop(std::cin, std::cout);
}
