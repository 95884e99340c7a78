#pragma once

#include <cstddef>

namespace Halcyra::Bench {

// How often this thread has called operator new. The GL driver's own malloc does not count.
size_t AllocationCount();

}  // namespace Halcyra::Bench
