#pragma once

#include <functional>

// The program's heap allocations, counted while asked to, so a test can show that a frame in
// which nothing moves takes nothing from the heap. A program that links this replaces the global
// allocator, so it holds only such tests.
namespace heap {

// The allocations made while the work ran.
long CountAllocations(const std::function<void()>& work);

} // namespace heap
