#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/CatmullRom.h"
#include "engine/tween/Tween.h"

namespace Zelmor {
namespace {

/// A curve through points, flattened so that it can be walked at constant speed.
class FlatPath {
public:
    explicit FlatPath(const std::vector<Vector3>& through) : points{through.front()} {
        constexpr int kStepsPerSegment = 24;
        const auto at = [&](int index) { return through[Clamp(index, 0, Count(through) - 1)]; };
        for (int segment = 0; segment + 1 < Count(through); ++segment) {
            for (int step = 1; step <= kStepsPerSegment; ++step) {
                const float t = static_cast<float>(step) / kStepsPerSegment;
                Extend(CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), t));
            }
        }
        points.back() = through.back();
    }

    Vector3 At(float share) const {
        const float distance = Clamp01(share) * distances.back();
        const auto next = std::ranges::upper_bound(distances, distance) - distances.begin();
        if (next == Count(points)) return points.back();
        return Lerp(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], distance));
    }

private:
    void Extend(Vector3 point) {
        distances.push_back(distances.back() + glm::distance(points.back(), point));
        points.push_back(point);
    }

    std::vector<Vector3> points;
    std::vector<float> distances{0};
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

Tween Tween::Path(const Ref<SceneObject>& object, std::vector<Vector3> points, float duration) {
    return Custom(*object, duration, [object, points = std::move(points)](bool /*isRelative*/) mutable -> Apply {
        if (points.empty() || !NearlyEqual(points.front(), object->Position())) {
            points.insert(points.begin(), object->Position());
        }
        return [object, path = FlatPath(points)](float progress) { object->SetPosition(path.At(progress)); };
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
