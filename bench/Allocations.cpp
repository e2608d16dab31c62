/*
 * Replaces the program's global new and delete with versions built on malloc, aligned_alloc and
 * free, and counts the calls to new while a flag is up. The forms of new end in Allocate, which
 * does the counting; the throwing ones get there through AllocateOrThrow. Start and Stop raise and
 * lower the flag, so one measurement is a Start followed by a Stop.
 */
#include "Allocations.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> isCounting = false;
std::atomic<std::int64_t> counted = 0;

void* Allocate(std::size_t size, std::size_t alignment) {
    if (isCounting.load(std::memory_order_relaxed)) counted.fetch_add(1, std::memory_order_relaxed);
    // aligned_alloc wants a size that is a multiple of the alignment: 100 bytes at 64 become (100
    // + 63) / 64 * 64 = 128, and 0 bytes count as 1 and become 64.
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
    return alignment <= alignof(std::max_align_t) ? std::malloc(std::max<std::size_t>(size, 1))
                                                  : std::aligned_alloc(alignment, rounded);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    if (void* memory = Allocate(size, alignment)) return memory;
    throw std::bad_alloc();
}

}  // namespace

namespace Zelmor::Allocations {

void Start() {
    // Cleared before the flag goes up, or an allocation on another thread could be counted and
    // then wiped.
    counted = 0;
    isCounting = true;
}

std::int64_t Stop() {
    isCounting = false;
    return counted;
}

}  // namespace Zelmor::Allocations

// Every allocation through new goes through these, so that the frames can be watched for them.
void* operator new(std::size_t size) {
    return AllocateOrThrow(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, alignof(std::max_align_t));
}
void operator delete(void* memory) noexcept {
    // free takes blocks from malloc and from aligned_alloc alike, so no delete has to know which
    // one made its block.
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
