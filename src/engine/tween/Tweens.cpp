#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/Time.h"

namespace Zelmor {
namespace {

/// Keeps a tween of a round duration from taking a frame too long, as steps summed in floats fall a hair short.
constexpr double kTimeTolerance = 1e-5;

/// A race of ten opponents keeps about 200 at once: a plank that a racer takes, a falling ladder and the interface's
/// flourishes each have one.
constexpr std::size_t kReservedTweens = 256;
constexpr std::size_t kSequenceParts = 8;  // room in each for the parts of a sequence

std::uint64_t nextId = 1;

void Call(const Action& callback) {
    if (callback) Guarded(typeid(Tween), callback);
}

float EasedShare(const TweenState& tween, float share) {
    if (tween.easeCurve) return tween.easeCurve->Evaluate(share * tween.easeCurve->Duration());
    return share <= 0 || share >= 1 ? Clamp01(share) : Eased(tween.easing, share);
}

/// The progress at `share` of the loop with this index.
float Progress(const TweenState& tween, std::int64_t loop, float share) {
    const bool isWayBack = tween.loopKind == Loop::Yoyo && loop % 2 == 1;
    const float progress = EasedShare(tween, isWayBack ? 1 - share : share);
    return tween.loopKind == Loop::Incremental ? progress + static_cast<float>(loop) : progress;
}

}  // namespace

Tweens::Tweens() {
    tweens.reserve(kReservedTweens);
    finished.reserve(kReservedTweens);
    spare.reserve(kReservedTweens);
    while (spare.size() < kReservedTweens)
        spare.emplace_back(std::make_unique<TweenState>())->parts.reserve(kSequenceParts);
}

int Tweens::Count() const {
    return static_cast<int>(std::ranges::count_if(tweens, &TweenState::IsActive));
}

TweenState& Tweens::Add() {
    std::unique_ptr<TweenState> state;
    if (spare.empty()) {
        state = std::make_unique<TweenState>();
    } else {
        state = std::move(spare.back());
        spare.pop_back();
    }
    TweenState& tween = *tweens.emplace_back(std::move(state));
    tween.id = nextId++;
    return tween;
}

TweenState* Tweens::Find(std::uint64_t id) const {
    const auto found = std::ranges::lower_bound(tweens, id, {}, &TweenState::id);
    return found != tweens.end() && (*found)->id == id && (*found)->IsActive() ? found->get() : nullptr;
}

void Tweens::Kill(TweenState& tween) {
    if (std::exchange(tween.isOver, true)) return;
    for (const std::uint64_t id : tween.parts) {
        if (TweenState* part = Find(id)) Kill(*part);
    }
    Call(tween.onKill);
}

void Tweens::KillWhere(const std::function<bool(const TweenState&)>& test) {
    // NOLINTNEXTLINE(modernize-loop-convert): a kill's callback may start tweens, which wait for the next pass
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        if (test(*tweens[index])) Kill(*tweens[index]);
    }
}

void Tweens::AdvanceAll(bool isAfterFrame) {
    // NOLINTNEXTLINE(modernize-loop-convert): a tween's callbacks may start tweens, which wait for the next pass
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        TweenState& tween = *tweens[index];
        if (!tween.IsActive()) {
            Kill(tween);
        } else if (!tween.isPart && tween.isAfterFrame == isAfterFrame) {
            const float seconds = (tween.isUnscaled ? Time::UnscaledDelta() : Time::Delta()) * globalTimeScale;
            if (seconds > 0) Advance(tween, seconds);
        }
    }
    DropFinished();
}

void Tweens::DropFinished() {
    std::size_t kept = 0;
    for (auto& tween : tweens) {
        if (tween->isOver) {
            finished.push_back(std::move(tween));
        } else {
            tweens[kept++].swap(tween);
        }
    }
    tweens.resize(kept);
    // What the callbacks hold is let go of here, as it was when a state was destroyed; that may make new tweens.
    for (auto& state : finished) {
        std::vector<std::uint64_t> parts = std::move(state->parts);  // its room, for the next sequence
        *state = TweenState{};
        state->parts = std::move(parts);
        state->parts.clear();
        spare.push_back(std::move(state));
    }
    finished.clear();
}

void Tweens::Advance(TweenState& tween, double seconds) {
    const double step = seconds * tween.timeScale;
    tween.elapsed += step;
    const double time = tween.elapsed - tween.delay;
    if (time + kTimeTolerance < 0) return;
    if (!tween.hasBegun) Call(tween.onStart);
    for (const std::uint64_t id : tween.parts) {
        if (TweenState* part = Find(id)) Advance(*part, tween.hasBegun ? step : time);
    }
    try {
        if (tween.IsActive()) Play(tween, std::max(time, 0.0));
    } catch (const std::exception&) {
        ReportCaughtError(typeid(Tween));
        Kill(tween);
    }
}

void Tweens::Play(TweenState& tween, double time) {
    if (!std::exchange(tween.hasBegun, true) && tween.begin) tween.apply = tween.begin(tween.isRelative);

    const bool isInstant = !(tween.duration > 0);
    const int lastLoop = std::max(tween.loops, 1) - 1;
    const auto loopsDone =
        isInstant ? lastLoop + 1 : static_cast<std::int64_t>((time + kTimeTolerance) / tween.duration);
    const bool isComplete = loopsDone > lastLoop && (tween.loops != Tween::kEndless || isInstant);
    const auto share = static_cast<float>(isComplete ? 1 : time / tween.duration - static_cast<double>(loopsDone));
    if (tween.apply) tween.apply(Progress(tween, isComplete ? lastLoop : loopsDone, share));

    if (tween.IsActive()) Call(tween.onUpdate);
    if (std::exchange(tween.loopsDone, loopsDone) != loopsDone && tween.IsActive()) Call(tween.onStepComplete);
    if (!isComplete || !tween.IsActive()) return;
    tween.isOver = true;
    Call(tween.onComplete);
}

}  // namespace Zelmor
