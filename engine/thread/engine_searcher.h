#pragma once

#include <memory>

#include "engine/thread/searcher.h"

namespace zarbel {

// The real searcher: one engine object, kept for the thread's whole life so
// that each search is ordered by the line the previous one left behind. The
// engine's tables are large fixed arrays, hence the heap.
std::unique_ptr<Searcher> MakeEngineSearcher();

}  // namespace zarbel
