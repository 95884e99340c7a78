/*
 * Replaces the plain global operator new and delete, so that allocations raise a counter of the
 * calling thread, which a benchmark reads before and after a frame and subtracts.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocationCount = 0;

}  // namespace

void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++allocationCount;
  // malloc(0) may return null, which the throwing form above it would take for a lack of memory.
  return std::malloc(size == 0 ? 1 : size);
}

void* operator new(size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }

size_t Halcyra::Bench::AllocationCount() { return allocationCount; }
