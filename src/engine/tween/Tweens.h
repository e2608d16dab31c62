#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/tween/TweenState.h"

namespace Zelmor {

/// Advances the tweens, in the order in which they were made. The game reaches it through `Tween`.
class Tweens : public Service<Tweens> {
public:
    /// With room made for the tweens of a busy race.
    Tweens();

    void Update() { AdvanceAll(false); }
    void UpdateAfterFrame() { AdvanceAll(true); }
    int Count() const;

private:
    friend class Tween;

    TweenState& Add();
    /// Null unless the tween is active.
    TweenState* Find(std::uint64_t id) const;
    void Kill(TweenState& tween);
    /// Tweens made meanwhile, by a kill callback, are spared.
    void KillWhere(const std::function<bool(const TweenState&)>& test);

    void AdvanceAll(bool isAfterFrame);
    void Advance(TweenState& tween, double seconds);
    void Play(TweenState& tween, double time);
    void DropFinished();

    std::vector<std::unique_ptr<TweenState>> tweens;  // by rising id
    // Finished states are kept for new tweens, so that a steady frame does not allocate.
    std::vector<std::unique_ptr<TweenState>> finished;
    std::vector<std::unique_ptr<TweenState>> spare;
    float globalTimeScale = 1;
};

}  // namespace Zelmor
