#pragma once

#include <cstdint>

namespace Zelmor {

/// Counts the heap allocations made between `Start` and `Stop` on any thread.
namespace Allocations {

void Start();
/// How many there were since `Start`.
std::int64_t Stop();

}  // namespace Allocations

}  // namespace Zelmor
