#include "engine/core/SpareBlocks.h"

#include <algorithm>
#include <new>
#include <utility>

namespace Zelmor {

// Under the address sanitizer every block goes back to the heap, so that a use after its end is still caught.
#if defined(__SANITIZE_ADDRESS__)
void* SpareBlocks::Take(std::size_t size) {
    return ::operator new(size);
}

void SpareBlocks::GiveBack(void* block, std::size_t size) noexcept {
    ::operator delete(block, size);
}
#else
void* SpareBlocks::Take(std::size_t size) {
    const std::size_t list = (size + kStep - 1) / kStep;
    if (list >= kLists) return ::operator new(size);
    Spare*& first = firstSpares[list];
    if (!first) return ::operator new(std::max(list * kStep, sizeof(Spare)));
    return std::exchange(first, first->next);
}

void SpareBlocks::GiveBack(void* block, std::size_t size) noexcept {
    const std::size_t list = (size + kStep - 1) / kStep;
    if (list >= kLists) return ::operator delete(block);
    Spare*& first = firstSpares[list];
    first = new (block) Spare{first};
}
#endif

}  // namespace Zelmor
