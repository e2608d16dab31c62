#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Scalar.h"

namespace Zelmor {

/// A value that blends from key to key as time goes from 0 to 1: `Ramp<float>{{0, 0}, {0.2F, 1}, {1, 0}}`.
template <class T>
class Ramp {
public:
    struct Key {
        float time;
        T value;
    };

    explicit Ramp(T constant) : keys{Key{0, constant}} {}
    /// At least one key, in order of time.
    Ramp(std::initializer_list<Key> keys) : keys(keys) {}

    T At(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = *std::prev(next);
        return next == keys.end() ? last.value
                                  : Lerp(last.value, next->value, InverseLerp(last.time, next->time, time));
    }

    /// Replaces each key's value by what `change` makes of it.
    template <class Change>
    void ChangeValues(Change change) {
        for (Key& key : keys) key.value = change(key.value);
    }

private:
    std::vector<Key> keys;
};

using Gradient = Ramp<Color>;

}  // namespace Zelmor
