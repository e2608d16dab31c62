#pragma once

#include <optional>

namespace Zelmor {

class PlayerBase;

/// Something in a racer's lane that takes a ladder.
struct Hazard {
    enum class Kind {
        Face,  ///< A wall or a step, to be climbed.
        Span,  ///< A gap or a bed of spikes, to be bridged.
    };

    Kind kind;
    float start;  // along the track
    float end;    // of a span
    float top;    // of a face, in the world
};

/// Looks along a racer's lane by casts, as a player does by eye, and so needs no hints from the level.
std::optional<Hazard> ScoutAhead(const PlayerBase& racer, float range);

}  // namespace Zelmor
