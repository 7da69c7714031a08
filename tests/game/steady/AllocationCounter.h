#pragma once

#include <cstddef>
#include <string>

/// Counts the heap allocations the main thread makes while counting is on (this executable
/// replaces the global allocation functions). The first few are kept with their call stacks.
namespace AllocationCounter {

void Start();
/// Stops counting; returns how many allocations were made since Start.
std::size_t Stop();
/// The call stacks of the first allocations counted since Forget (or the start), one block each.
std::string Stacks();
void Forget();

}  // namespace AllocationCounter
