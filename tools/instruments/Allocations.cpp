/*
 * Counts a thread's allocations by replacing the global operator new, so reading AllocationCount()
 * before and after some work gives the number it made; with a sanitizer the count stays 0.
 */
#include "instruments/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
}

size_t instruments::AllocationCount() {
    return allocations;
}

// A sanitizer brings its own `new`, and finds more with it.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

void* operator new(size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for a failure, so a size of 0 asks for one byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif
