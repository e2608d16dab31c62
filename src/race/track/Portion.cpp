/*
 * Fits one placed portion to a racer's copy of the track. Init extracts the curve, then recolours
 * and fits the props, builds the tilers, and shifts the curve props and lane curves over to the
 * lane. ObjectSplineSettings decide what is scaled, moved or left out for this racer.
 */
#include "race/track/Portion.h"

#include "curves/ToLayer.h"
#include "curves/bezier/TemplateAlongCurve.h"
#include "curves/tiling/MeshAlongSplineV2.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/utilities/Layers.h"
#include "race/GameManager.h"
#include "race/GlobalVariables.h"
#include "race/planks/Plank.h"
#include "race/props/NewCoin3D.h"
#include "race/props/Slide.h"
#include "race/track/ObjectSplineSettings.h"

namespace Zelmor {
namespace {

/// Walls and rails are kept a hair off the ground's faces, so that the two do not flicker.
constexpr float kWallWidth = 0.999F;
constexpr float kRailSetBack = 0.001F;

void Shift(SceneObject& object, Vector3 localOffset) {
    object.SetLocalPosition(object.LocalPosition() + localOffset);
}

/// Lays a second row of tiles, all of them rails, along a tiler that is not built yet.
void AddRails(const MeshAlongSplineV2& tiler) {
    const GlobalVariables& variables = *GlobalVariables::instance;
    const Ref<SceneObject> holder = tiler.Owner().Parent();
    // If the tiler were built already, the copy would bring its tiles along.
    const auto copy = Instantiate(holder, {holder->Parent(), holder->Position() - kForward * kRailSetBack});
    MeshAlongSplineV2& rails = *copy->GetComponentInChildren<MeshAlongSplineV2>();
    std::ranges::fill(rails.meshTemplate, variables.groundRailsTemplate);
    rails.material = nullptr;
    rails.convexColliders = false;
    // BuildTiler has already widened tiler.scale.z, so the rails span the same track. The tiler's
    // height is not taken over.
    rails.scale = Vector3(tiler.scale.x, 1, tiler.scale.z) * variables.groundRailsScale;
    rails.FastInit(true);
}

void GiveWallLooks(const MeshAlongSplineV2& tiler) {
    const GlobalVariables& variables = *GlobalVariables::instance;
    for (const SplineTiler::Tile& tile : tiler.Tiles()) {
        MaterialPtr& material = tile.renderer->material;
        if (material == variables.ground1Mat) {
            material = variables.wall1Mat;
        } else if (material == variables.ground2Mat) {
            material = variables.wall2Mat;
        }
    }
}

}  // namespace

// Scales and offsets are changed in place, so a second call on the same portion would apply them
// twice. Level makes a fresh instance for each build.
void Portion::Init(float precision, float groundScale, const MaterialPtr& newMaterial, bool isPlayer,
                   Vector3 laneOffset) {
    bezierPath->curvePrecision = precision;
    bezierPath->doStretch = true;
    bezierPath->CurveExtraction();

    if (newMaterial) Recolour(newMaterial);
    FitProps(groundScale, isPlayer, laneOffset);
    for (const auto& tiler : Owner().GetComponentsInChildren<MeshAlongSplineV2>())
        BuildTiler(*tiler, groundScale, isPlayer);
    for (const auto& prop : Owner().GetComponentsInChildren<TemplateAlongCurve>()) {
        prop->deltaXPosition *= groundScale;
        prop->UpdateTemplatePosition();
        Shift(prop->Owner(), laneOffset);
    }
    if (!isPlayer) {
        for (const auto& coin : Owner().GetComponentsInChildren<NewCoin3D>()) Destroy(coin->Owner());
    }
    for (const auto& curve : bezierCurvesByLane) {
        if (curve) Shift(curve->Owner(), laneOffset);
    }
}

// Clears only what the tilers hold; Level::ClearLevel destroys the portion's own object
// afterwards.
void Portion::DestroyPortion() {
    for (const auto& tiler : Owner().GetComponentsInChildren<SplineTiler>()) tiler->DestroyObjects(0);
}

void Portion::Recolour(const MaterialPtr& material) {
    for (const auto& plank : Owner().GetComponentsInChildren<Plank>()) plank->UpdateMaterial(material);
    for (const auto& slide : Owner().GetComponentsInChildren<Slide>()) slide->UpdateMaterial(material);
}

void Portion::FitProps(float groundScale, bool isPlayer, Vector3 laneOffset) {
    // The player needs a lane too: a ground scale of 6 with 2 opponents gives lanes of 2.
    const float laneWidth = groundScale / static_cast<float>(GameManager::instance->numberOfOpponents + 1);
    for (const auto& settings : Owner().GetComponentsInChildren<ObjectSplineSettings>()) {
        SceneObject& object = settings->Owner();
        // An object with a spline is neither scaled nor destroyed here; for tilers, BuildTiler
        // looks at those settings.
        if (object.GetComponent<Spline>()) {
            if (settings->moveOnPlayerLane) MoveBy(*object.Parent(), laneOffset);
            continue;
        }
        if (!settings->dontScale) object.SetLocalScale(object.LocalScale() * Vector3(laneWidth, 1, 1));
        if (settings->moveOnPlayerLane) MoveBy(object, laneOffset);
        if (!settings->BelongsOnTrack(isPlayer)) Destroy(object);
    }
}

void Portion::MoveBy(SceneObject& object, Vector3 laneOffset) const {
    // The offset is given in the portion's axes and turned into the world's, so a lane keeps its
    // side of the track after a bend.
    object.SetPosition(object.Position() + TransformVector(Owner().LocalToWorld(), laneOffset));
}

void Portion::BuildTiler(MeshAlongSplineV2& tiler, float groundScale, bool isPlayer) {
    const auto settings = tiler.Owner().GetComponent<ObjectSplineSettings>();
    // Without settings a tiler is built for the player only; with them, their flags decide.
    if (settings ? !settings->BelongsOnTrack(isPlayer) : !isPlayer) return;

    const int layer = ToLayer(tiler.layerForColliders);
    const bool spansTrack = LayerMask{Layers::Ground, Layers::Wall, Layers::Danger}.Contains(layer);
    if (spansTrack && !(settings && settings->dontScale)) {
        // With a ground scale of 6, ground is widened 6 times and walls 5.994 times.
        tiler.scale.z *= layer == Layers::Ground ? groundScale : groundScale * kWallWidth;
        if (layer != Layers::Danger && ABTestHandler::instance->GROUND_RAILS() && tiler.meshTemplate.size() > 1)
            AddRails(tiler);
    }
    // Has to follow the scaling and the copying for rails, and to precede GiveWallLooks, which
    // goes through the finished tiles.
    tiler.FastInit(true);
    if (layer != Layers::Ground && !tiler.material) GiveWallLooks(tiler);
}

}  // namespace Zelmor
