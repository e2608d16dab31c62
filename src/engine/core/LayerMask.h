/*
 * Packs a set of layers into 32 bits, one for each layer, so that combining and testing sets takes
 * single bitwise operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Zelmor {

inline constexpr int kLayerCount = 32;

/// A set of layer numbers: `LayerMask{Layers::Wall, Layers::Obstacle}`.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        // A layer listed twice sets the same bit once.
        for (const int layer : layers) bits |= Bit(layer);
    }

    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Contains(int layer) const { return (bits & Bit(layer)) != 0; }
    constexpr std::uint32_t Bits() const { return bits; }

    constexpr bool operator==(const LayerMask&) const = default;
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(bits & other.bits); }
    constexpr LayerMask operator~() const { return FromBits(~bits); }

private:
    // Layer 3 gives 8. A number outside 0..31 gives no bit, so it adds nothing to a mask and
    // `Contains` is false for it; shifting by such a number would be undefined.
    static constexpr std::uint32_t Bit(int layer) { return layer >= 0 && layer < kLayerCount ? 1U << layer : 0; }
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    std::uint32_t bits = 0;
};

}  // namespace Zelmor
