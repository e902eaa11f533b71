#pragma once
// Counts every allocation of the program: the global operator new replaced, for the benchmarks
// that report allocations per frame. Include it in the one source file of a benchmark program.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
size_t g_allocations = 0;

[[gnu::noinline]] void* Allocate(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
