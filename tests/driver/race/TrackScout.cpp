/*
 * Finds the next thing in a racer's lane that takes a ladder, by going along the track in short
 * strides and casting spheres down and forward. Look carries the height of the ground along, and
 * the casts start from that height, so the floor has to be settled before the face is looked for.
 * ScoutAhead makes a new Scout for each look, so the height starts from the racer's own.
 */
#include "driver/race/TrackScout.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "race/racers/PlayerBase.h"
#include "race/track/Level.h"

namespace Zelmor {
namespace {

constexpr LayerMask kFaces{Layers::Wall, Layers::Obstacle, Layers::Slide};
constexpr LayerMask kFloors{Layers::Ground, Layers::Wall, Layers::Danger, Layers::Slide};
constexpr float kStride = 0.25F;
constexpr float kProbeRadius = 0.2F;
constexpr float kKneeHeight = 0.7F;
constexpr float kHeadHeight = 2.2F;
constexpr float kDeepestDrop = 8;
constexpr float kLargestHazard = 20;

int LayerOf(const CastHit& hit) {
    return hit.collider->Owner().Layer();
}

/// A prop that a racer knocks over.
bool GivesWay(const CastHit& hit) {
    return LayerOf(hit) == Layers::Obstacle && (hit.collider->IsTrigger() || hit.collider->AttachedBody());
}

class Scout {
public:
    explicit Scout(const PlayerBase& racer) : racer(racer), floor(racer.playerTransform->Position().y) {}

    std::optional<Hazard> Look(float range) {
        for (float at = racer.totalDistance; at < racer.totalDistance + range; at += kStride) {
            const auto ground = FloorAt(at);
            if (!ground) return Hazard{.kind = Hazard::Kind::Span, .start = at, .end = EndOfSpan(at), .top = floor};
            if (LayerOf(*ground) == Layers::Slide) return std::nullopt;
            // Follows small steps only. From a floor of 0, ground at 0.3 becomes the new floor;
            // ground at 0.9 does not, and is left to the forward cast, whose sphere reaches down
            // to 0.5.
            if (ground->point.y < floor + kKneeHeight - kProbeRadius) floor = ground->point.y;

            const auto face = FaceAt(at, floor + kKneeHeight);
            if (!face || GivesWay(*face)) continue;
            if (LayerOf(*face) == Layers::Slide) return std::nullopt;
            return Hazard{.kind = Hazard::Kind::Face, .start = at, .end = at, .top = TopOfFace(at)};
        }
        return std::nullopt;
    }

private:
    Vector3 Spot(float at, float height) const {
        const BezierPoint point = racer.level->GetBezierPositionAt(at);
        const Vector3 inLane = point.globalPosition + point.globalRotation * racer.PlayerLaneOffset();
        return {inLane.x, height, inLane.z};
    }

    /// Nothing where it is not safe to stand.
    std::optional<CastHit> FloorAt(float at) const {
        // The sphere starts 2.2 above the floor and travels 8 down, so ground more than about 6
        // below the floor counts as a gap.
        auto hit = Physics::SphereCast(Spot(at, floor + kHeadHeight), kProbeRadius, -kUp, kDeepestDrop, kFloors);
        // Spikes count as no floor, which makes a bed of them a span just like a gap.
        return hit && LayerOf(*hit) != Layers::Danger ? hit : std::nullopt;
    }

    std::optional<CastHit> FaceAt(float at, float height) const {
        // Starts a stride back and reaches a stride past `at`, so the casts of neighbouring
        // strides overlap.
        const Vector3 from = Spot(at - kStride, height);
        return Physics::SphereCast(from, kProbeRadius, Spot(at, height) - from, 2 * kStride, kFaces);
    }

    float EndOfSpan(float start) const {
        // If no ground turns up, the search stops and the span is given as about 20 long.
        float end = start;
        while (end < start + kLargestHazard && !FloorAt(end)) end += kStride;
        return end;
    }

    float TopOfFace(float at) const {
        // From a floor of 0, a wall 1.6 high is still hit at 1.7 and cleared at 1.95, which gives
        // 1.75: no more than about a stride too high.
        float height = floor + kKneeHeight;
        while (height < floor + kLargestHazard && FaceAt(at, height)) height += kStride;
        return height - kProbeRadius;
    }

    const PlayerBase& racer;
    float floor;  // the height of the ground where the look has got to
};

}  // namespace

std::optional<Hazard> ScoutAhead(const PlayerBase& racer, float range) {
    return Scout(racer).Look(range);
}

}  // namespace Zelmor
