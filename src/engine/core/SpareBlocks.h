#pragma once

#include <array>
#include <cstddef>

namespace Zelmor {

/// Memory for what is made and unmade again and again, such as components and routine frames. A block given back is
/// kept for the next request of its size, so that making one reaches the heap only when more of its size are alive at
/// once than ever before. Each kind of thing has its own, so that one kind's spares are not taken by another. It has
/// nothing to tear down, and blocks may still come back while the program's statics are destroyed. For the main
/// thread alone.
class SpareBlocks {
public:
    void* Take(std::size_t size);
    void GiveBack(void* block, std::size_t size) noexcept;

private:
    struct Spare {
        Spare* next;
    };
    /// Sizes are kept in steps of this many bytes; larger blocks than the lists cover go straight back to the heap.
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kLists = 256;

    std::array<Spare*, kLists> firstSpares{};
};

}  // namespace Zelmor
