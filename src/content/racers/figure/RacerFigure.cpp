/*
 * Assembles a figure as a tree of joints with meshes on them: model, skeleton and hips, then the
 * torso and legs, with head and arms on the torso. The clips address joints by name, so the names
 * here must match theirs. A builder made for one figure fills in the RacerFigure as it goes, adds
 * the animator, the component that passes on suit changes and the arm rig, and lets the look's own
 * function dress the result.
 */
#include "content/racers/figure/RacerFigure.h"

#include "content/Authored.h"
#include "content/racers/figure/FigureMeshes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/BodyIK.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

// Two halves of 0.22 and the ankle's 0.1 make 0.54, which puts the soles on the ground.
constexpr float kHipHeight = 2 * FigureMeshes::kLimbLength + FigureMeshes::kAnkleHeight;
constexpr float kGloss = 0.35F;
constexpr Color kPlainSuit = Color::Hex(0xFF9F1C);

/// When the torso is given another material, so is everything else that wore the old one.
class Suit : public Component {
public:
    // Remembers the torso's material as it is now, so the torso must be wearing its suit before
    // this is added.
    explicit Suit(const Ref<MeshRenderer>& torso) : torso(torso), worn(torso->material) {}

    void AfterFrameStep() override {
        if (torso->material == worn) return;
        // Parts with a material of their own differ from `worn` and are left alone. Inactive ones
        // are included, or they would still wear the old suit when they come back.
        for (const auto& part : Owner().GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
            if (part->material == worn) part->material = torso->material;
        }
        worn = torso->material;
    }

private:
    Ref<MeshRenderer> torso;
    MaterialPtr worn;
};

class FigureBuilder {
public:
    // Keeps the look by reference, so the builder must not outlive it.
    explicit FigureBuilder(const FigureLook& look)
        : look(look),
          suit(look.suit ? look.suit : Material::Lit(kPlainSuit, kGloss)),
          trim(Material::Lit(look.trim, kGloss)) {}

    RacerFigure Build(const Ref<SceneObject>& parent) {
        figure.model = SceneObject::Create("Model", parent);
        const auto hips = figure.model->CreateChild("Skeleton")->CreateChild("Hips", kUp * kHipHeight);
        figure.packAnchor = hips->CreateChild("PackAnchor", {0, 0.26F, -0.27F});
        figure.torso = hips->CreateChild("Torso");
        figure.renderer = AddPart(figure.torso, meshes.torso, suit);
        AddDetail(figure.torso, meshes.collar, trim);
        AddHead();
        AddLeg(hips, "Left", -1);
        AddLeg(hips, "Right", 1);

        figure.animator = figure.model->AddComponent<Animator>(Authored<FigureClips>().controller);
        figure.model->AddComponent<Suit>(figure.renderer);
        // Needs the torso and the head, so it follows them. `dress` comes after it because it is
        // handed the figure with grips and anchors in place.
        AddRig(hips);
        if (look.dress) look.dress(figure);
        return figure;
    }

private:
    /// The figure takes no shadows: its own head would keep its body in the dark.
    static Ref<MeshRenderer> AddPart(const Ref<SceneObject>& joint, const MeshPtr& mesh, const MaterialPtr& material) {
        Ref<MeshRenderer> part = joint->AddComponent<MeshRenderer>(mesh, material);
        part->receiveShadows = false;
        return part;
    }

    static void AddDetail(const Ref<SceneObject>& joint, const MeshPtr& mesh, const MaterialPtr& material) {
        AddPart(joint, mesh, material)->castShadows = false;
    }

    void AddHead() {
        const auto neck = figure.torso->CreateChild("Neck", kUp * RacerFigure::kNeckHeight);
        figure.head = neck->CreateChild("Head", kUp * 0.38F);
        const MaterialPtr paint = Material::Lit(kWhite, kGloss);
        AddPart(figure.head, meshes.hood, suit);
        AddDetail(figure.head, meshes.rim, trim);
        AddDetail(figure.head, meshes.face, Material::Lit(look.skin));
        AddDetail(figure.head, meshes.smile, paint);
        AddDetail(figure.head->CreateChild("Eyes", FigureMeshes::kEyeLevel), meshes.eyes, paint);
        // Made even without a bobble, as the clips move a joint of this name. It sits 0.02 inside
        // the hood, so no gap shows below the bobble.
        const auto tuft = figure.head->CreateChild("Tuft", kUp * (RacerFigure::kHeadRadius - 0.02F));
        if (!look.hasTuft) return;
        AddPart(tuft, meshes.tuft, trim);
        AddDetail(figure.head, meshes.stripe, trim);
    }

    /// Two segments below a joint; it answers with the third joint, at their end.
    Ref<SceneObject> AddLimb(const Ref<SceneObject>& top, const std::string& middleName, const std::string& endName) {
        const auto middle = top->CreateChild(middleName, -kUp * FigureMeshes::kLimbLength);
        AddPart(top, meshes.limb, suit);
        AddPart(middle, meshes.limb, suit);
        return middle->CreateChild(endName, -kUp * FigureMeshes::kLimbLength);
    }

    void AddLeg(const Ref<SceneObject>& hips, const std::string& sideName, float side) {
        const auto hip = hips->CreateChild(sideName + "Hip", kRight * side * 0.15F);
        // The foot joint is 0.44 below the hip, at the ankle's height, and the shoe reaches down
        // from there.
        AddPart(AddLimb(hip, sideName + "Knee", sideName + "Foot"), meshes.shoe, trim);
    }

    BodyIK::Arm AddArm(const std::string& sideName, float side) {
        BodyIK::Arm arm{.shoulder = figure.torso->CreateChild(sideName + "Shoulder", {side * 0.27F, 0.38F, 0})};
        arm.hand = AddLimb(arm.shoulder, sideName + "Elbow", sideName + "Hand");
        arm.elbow = arm.hand->Parent();
        AddPart(arm.hand, meshes.glove, trim);
        // A child of the hips, beside the carry anchor, which must therefore exist before the
        // first arm is made.
        arm.target = figure.carryAnchor->Parent()->CreateChild(sideName + "Grip", {side * 0.36F, 0.2F, 0.38F});
        arm.target->SetLocalEulerAngles({-90, 0, 0});
        arm.elbowDirection = {side * 0.5F, -1, 0};
        return arm;
    }

    void AddRig(const Ref<SceneObject>& hips) {
        // Under the hips, so that it follows the body, while the gaze target hangs on the model,
        // which no clip moves.
        figure.carryAnchor = hips->CreateChild("CarryAnchor", {0, 0.2F, 0.6F});
        figure.gazeTarget = figure.model->CreateChild("GazeTarget", {0, 3, 3});
        figure.rig = figure.model->AddComponent<BodyIK>();
        figure.rig->leftHand = AddArm("Left", -1);
        figure.rig->rightHand = AddArm("Right", 1);
        // The head's parent is the neck, the same joint that the clips turn.
        figure.rig->lookAt = {figure.head->Parent(), figure.gazeTarget};
        figure.leftGrip = figure.rig->leftHand.target;
        figure.rightGrip = figure.rig->rightHand.target;
    }

    const FigureLook& look;
    const FigureMeshes& meshes = Authored<FigureMeshes>();
    MaterialPtr suit;
    MaterialPtr trim;
    RacerFigure figure;
};

}  // namespace

RacerFigure BuildFigure(const Ref<SceneObject>& parent, const FigureLook& look) {
    return FigureBuilder(look).Build(parent);
}

}  // namespace Zelmor
