#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/CatmullRom.h"
#include "engine/tween/Tween.h"

namespace Zelmor {
namespace {

constexpr int kMostThroughPoints = 4;

/// Where a path goes, its start included: a few points, kept inline so that starting a path does not allocate.
struct ThroughPoints {
    std::array<Vector3, kMostThroughPoints> at{};
    int count = 0;
};

/// A curve through points, walked at constant speed. Its samples are worked out again on each walk rather than kept,
/// which keeps the path small enough to live inside the tween.
class FlatPath {
public:
    explicit FlatPath(const ThroughPoints& through) : through(through) {
        Walk([&](Vector3 /*from*/, Vector3 /*to*/, float /*fromDistance*/, float toDistance) {
            length = toDistance;
            return false;
        });
    }

    Vector3 At(float share) const {
        const float distance = Clamp01(share) * length;
        Vector3 found = Last();
        Walk([&](Vector3 from, Vector3 to, float fromDistance, float toDistance) {
            if (toDistance <= distance) return false;
            found = Lerp(from, to, InverseLerp(fromDistance, toDistance, distance));
            return true;
        });
        return found;
    }

private:
    /// Hands each step between samples, with the distance along the curve at both ends, to `visit` until it answers
    /// true. The last sample is the last point itself.
    template <class Visit>
    void Walk(const Visit& visit) const {
        constexpr int kStepsPerSegment = 24;
        const auto at = [&](int index) { return through.at[Clamp(index, 0, through.count - 1)]; };
        Vector3 previous = at(0);
        float reached = 0;
        for (int segment = 0; segment + 1 < through.count; ++segment) {
            for (int step = 1; step <= kStepsPerSegment; ++step) {
                const float t = static_cast<float>(step) / kStepsPerSegment;
                const Vector3 point = CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), t);
                const float distance = reached + glm::distance(previous, point);
                const bool isLast = segment + 2 == through.count && step == kStepsPerSegment;
                if (visit(previous, isLast ? Last() : point, reached, distance)) return;
                previous = point;
                reached = distance;
            }
        }
    }

    Vector3 Last() const { return through.at[through.count - 1]; }

    ThroughPoints through;
    float length = 0;
};

int SwingLegs(float duration, int vibrato) {
    return std::max(2, ToInt(duration * static_cast<float>(vibrato)));
}

/// Goes from zero through a swing for each leg but the last, fading, and back to zero. `swing` gives the direction and
/// size of each one; it is asked again each time, so it answers the same for the same leg.
template <class Swing>
Vector3 FadingSwingAt(int legs, const Swing& swing, float progress) {
    const auto offset = [&](int index) {
        if (index == 0 || index == legs) return kZero;
        return swing(index - 1) * (1 - static_cast<float>(index - 1) / static_cast<float>(legs));
    };
    const float place = Clamp01(progress) * static_cast<float>(legs);
    const int leg = std::min(ToInt(place), legs - 1);
    return Lerp(offset(leg), offset(leg + 1), Eased(Easing::OutQuad, place - static_cast<float>(leg)));
}

}  // namespace

Tween Tween::Jump(const Ref<SceneObject>& object, Vector3 end, float height, float duration) {
    const auto begin = [object, end, height](bool isRelative) -> Apply {
        const Vector3 from = object->Position();
        const Vector3 to = isRelative ? from + end : end;
        return [object, from, to, height](float progress) {
            object->SetPosition(LerpUnclamped(from, to, progress) + kUp * (4 * height * progress * (1 - progress)));
        };
    };
    return Custom(*object, duration, begin);
}

Tween Tween::Path(const Ref<SceneObject>& object, std::initializer_list<Vector3> points, float duration) {
    constexpr int kMostGiven = kMostThroughPoints - 1;
    if (std::ssize(points) > kMostGiven)
        Log::Error("A path goes through at most {} points; the rest are left out", kMostGiven);
    ThroughPoints given;
    given.count = std::min(static_cast<int>(points.size()), kMostGiven);
    std::copy_n(points.begin(), given.count, given.at.begin());
    return Custom(*object, duration, [object, given](bool /*isRelative*/) -> Apply {
        ThroughPoints through;
        if (given.count == 0 || !NearlyEqual(given.at.front(), object->Position())) {
            through.at[through.count++] = object->Position();
        }
        for (int index = 0; index < given.count; ++index) through.at[through.count++] = given.at[index];
        return [object, path = FlatPath(through)](float progress) { object->SetPosition(path.At(progress)); };
    });
}

Tween Tween::PunchScale(const Ref<SceneObject>& object, Vector3 punch, float duration, int vibrato, float elasticity) {
    const Vector3 back = -punch * Clamp01(elasticity);
    const auto begin = [object, punch, back, legs = SwingLegs(duration, vibrato)](bool /*isRelative*/) -> Apply {
        return [object, punch, back, legs, home = object->LocalScale()](float progress) {
            const auto swing = [&](int leg) { return leg % 2 == 0 ? punch : back; };
            object->SetLocalScale(home + FadingSwingAt(legs, swing, progress));
        };
    };
    return Custom(*object, duration, begin).Ease(Easing::Linear);
}

Tween Tween::ShakePosition(const Ref<SceneObject>& object, Vector3 strength, float duration, int vibrato) {
    const auto begin = [object, strength, random = Random::StreamForLooks(),
                        legs = SwingLegs(duration, vibrato)](bool /*isRelative*/) -> Apply {
        return [object, strength, random, legs, home = object->LocalPosition()](float progress) {
            // The leg's own draw from the stream, drawn again rather than kept.
            const auto swing = [&](int leg) {
                RandomStream drawn = random;
                for (int earlier = 0; earlier < leg; ++earlier) drawn.OnUnitSphere();
                return glm::abs(drawn.OnUnitSphere()) * (leg % 2 == 0 ? strength : -strength);
            };
            object->SetLocalPosition(home + FadingSwingAt(legs, swing, progress));
        };
    };
    return Custom(*object, duration, begin).Ease(Easing::Linear);
}

}  // namespace Zelmor
