#pragma once

#include <optional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "framework/settings/LevelInterface.h"
#include "race/track/Portion.h"

namespace Zelmor {

class BackgroundManager;
class MeshRenderer;

/// One racer's copy of the track: portions laid end to end, whose centre lines make one path.
class Level : public LevelInterface {
public:
    std::vector<Ref<Portion>> portionList;  // templates; the corner rules change it
    float curvePrecision = 0.2F;

    /// This copy's lane, to be set before it is built.
    void AddLocalOffset(Vector3 laneOffset) { offset = laneOffset; }
    /// What an opponent's planks wear; empty on the player's copy.
    const MaterialPtr& RacerMaterial() const { return racerMaterial; }
    /// Builds the copy. Only the player's gets the ground, the scenery and a key.
    void InitLevel(float groundScale, MaterialPtr newMaterial, bool isPlayer,
                   const std::vector<Ref<BackgroundManager>>& backgroundManager = {},
                   std::optional<Color> fogColor = {}, std::optional<Color> objectColor = {});
    void BuildLevel(bool isPlayer);
    void ClearLevel();

    const std::vector<Ref<Portion>>& portions() const { return placed; }
    const std::vector<float>& realPortionsLength() const { return portionLengths; }
    float realLevelLength() const { return length; }
    bool IsPlayers() const { return isPlayers; }

    /// The path point at a distance from the start, which stops at the track's end.
    BezierPoint GetBezierPositionAt(float distance);
    /// Searches a portion and its two neighbours, or with a negative index the whole track. The point's `realDistance`
    /// counts from the start of the track.
    std::optional<BezierPoint> GetClosestBezierPoint(Vector3 worldPos, int portionIndex);

    /// Always holds the world's origin.
    static Bounds GetBoundsFromMeshes(const std::vector<Ref<MeshRenderer>>& renderers);

private:
    void ApplyCornerRules();
    Ref<Portion> PlacePortion(const Ref<Portion>& portionTemplate);
    std::optional<BezierPoint> ClosestInPortion(Vector3 worldPos, int index);
    void AddScenery(const BackgroundManager& manager, std::optional<Color> fogColor, std::optional<Color> objectColor);
    void RemoveSea() const;
    void SwapCoinForKey() const;

    std::vector<Ref<Portion>> placed;
    std::vector<float> portionLengths;
    float length = 0;
    MaterialPtr racerMaterial;
    float groundWidth = 1;
    Vector3 offset = kZero;
    bool isPlayers = false;
};

}  // namespace Zelmor
