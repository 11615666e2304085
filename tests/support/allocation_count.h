// Counts what a thread allocates. It replaces the program's `operator new`, so only one of its files includes this.
#pragma once

#include <cstdlib>
#include <new>

inline thread_local size_t allocationCount = 0;

// Inlined, they would look to the compiler like `malloc` paired with `delete`.
// NOLINTBEGIN(misc-definitions-in-headers)
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocationCount;
    return std::malloc(size);
}
[[gnu::noinline]] void* operator new(size_t size) {
    return operator new(size, std::nothrow);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
// NOLINTEND(misc-definitions-in-headers)
