/*
 * Builds a figure that can sprint, dance and collapse into a ragdoll, along with crates and a ring
 * of tokens about the origin. AddRunner makes the player and gives it limb bodies, which the
 * player keeps in its own list. Director stands between most buttons and the player: it keeps
 * track of whether the runner is sprinting or limp, brings it back up before a new cue, and moves
 * it round the ring each frame while it sprints.
 */
#include "content/test_scenes/RagdollScene.h"

#include "content/racers/RacerAnimations.h"
#include "content/racers/figure/FigureMeshes.h"
#include "content/racers/figure/RacerFigure.h"
#include "content/test_scenes/Scenery.h"
#include "content/track/Props.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/geometry/Primitives.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "framework/utilities/Layers.h"
#include "framework/utilities/SUtil.h"
#include "race/components/ModelHelpers.h"
#include "race/hazards/Coin.h"
#include "tools/modes/CorvathPlayer.h"

namespace Zelmor {
namespace {

using namespace Scenery;

constexpr float kLapRadius = 2.2F;

/// A part of the ragdoll, named for the figure's joint at which it begins.
struct Bone {
    std::string name;
    float mass;
    float radius;
    float height;
    float middle;  // along y from the joint
    float swingLimit = 0;
};

// Turns an existing joint of the figure into a physical limb. Limbs must be made from the hips
// outwards, because a limb's joint needs the body that it hangs from.
Ref<Rigidbody> AddBone(Corvath::Player& runner, const Bone& bone, const Ref<Rigidbody>& hangsFrom) {
    const Ref<SceneObject> object = runner.Owner().Find(bone.name);
    object->SetLayer(Layers::ObstacleExploded);  // meets the stage, but neither other limbs nor the runner's own body
    object->AddComponent<CapsuleCollider>(bone.radius, bone.height, kUp * bone.middle);
    Ref<Rigidbody> body = object->AddComponent<Rigidbody>();
    body->SetMass(bone.mass);
    body->angularDrag = 2;
    if (hangsFrom) {
        const auto joint = object->AddComponent<Joint>();
        joint->connectedBody = hangsFrom;
        joint->swingLimit = bone.swingLimit;
    }
    runner.ragdollRigidbodies.push_back(body);
    return body;
}

void AddRagdoll(Corvath::Player& runner) {
    constexpr float kLength = FigureMeshes::kLimbLength;
    const Ref<Rigidbody> hips = AddBone(runner, {"Hips", 4, 0.3F, 0.7F, 0.2F}, {});
    AddBone(runner, {"Neck", 2, RacerFigure::kHeadRadius, 1, 0.38F, 35}, hips);
    // The names are put together, such as Left + Shoulder, and must match the figure's joints. Two
    // sides of two pairs make eight limbs, ten bodies with the hips and neck.
    for (const std::string side : {"Left", "Right"}) {
        for (const auto& [upper, lower] : {std::pair("Shoulder", "Elbow"), std::pair("Hip", "Knee")}) {
            const Ref<Rigidbody> top = AddBone(runner, {side + upper, 1, 0.1F, kLength, -kLength / 2, 85}, hips);
            AddBone(runner, {side + lower, 1, 0.12F, kLength + 0.1F, -0.7F * kLength, 60}, top);
        }
    }
}

Ref<Corvath::Player> AddRunner() {
    const auto object = SceneObject::Create("Runner");
    object->SetPosition({0, 0, -kLapRadius});
    const RacerFigure figure = BuildFigure(object);
    // This turn is for standing still; Director::FrameStep cancels it while the runner sprints.
    figure.model->SetLocalEulerAngles({0, 150, 0});

    const auto animations = AddAnimationManager(object, figure.animator);
    Ref<Corvath::Player> runner = object->AddComponent<Corvath::Player>();
    runner->animationManager = animations;
    runner->body = object->AddComponent<Rigidbody>();
    runner->col = object->CreateChild("Body")->AddComponent<CapsuleCollider>(0.5F, 2.0F, kUp);
    const Ref<SceneObject> reach = object->CreateChild("Reach");
    reach->SetLayer(Layers::Player);  // as a racer's body, which tokens answer to
    reach->AddComponent<CapsuleCollider>(0.5F, 2.0F, kUp)->SetTrigger(true);
    runner->radiusColExplosion = 8;
    runner->powerColExplosion = 3;
    AddRagdoll(*runner);
    object->AddComponent<NormalizeMass>();  // the light limbs would stretch away from the heavy hips
    for (const char* hand : {"LeftHand", "RightHand"}) {
        runner->trails.emplace_back(object->Find(hand)->AddComponent<TrailRenderer>())->width = 0.25F;
    }
    // Comes last, once the player has its body, collider, limbs and trails.
    runner->PrepareMove();
    return runner;
}

void AddCrates() {
    const MeshPtr mesh = Primitives::RoundedBox(Vector3(0.8F), 0.1F, 2);
    for (int index = 0; index < Count(kToyColors); ++index) {
        // The first crate is in the middle, the others a quarter turn apart: index 1 at 90
        // degrees, index 4 at 360. A sixth would land on the second.
        const Vector3 position = index == 0 ? kZero : Euler(0, 90.0F * static_cast<float>(index), 0) * kForward * 1.2F;
        const auto crate = AddModel("Crate", position + kUp * 0.4F, mesh, Material::Lit(kToyColors.at(index), 0.4F));
        crate->SetLayer(Layers::Ground);
        crate->AddComponent<BoxCollider>(Vector3(0.8F));
        crate->AddComponent<Rigidbody>();
    }
}

/// Tokens on the runner's lap, which go as it sprints through them.
void AddTokens() {
    constexpr int kTokens = 8;
    for (int index = 0; index < kTokens; ++index) {
        // The half step keeps tokens off the start at 180 degrees: the nearest are at 3.5 * 45 =
        // 157.5 and 4.5 * 45 = 202.5.
        const float angle = 360.0F * (static_cast<float>(index) + 0.5F) / kTokens;
        const auto token = SceneObject::Create("Token");
        token->SetPosition(Euler(0, angle, 0) * kForward * kLapRadius + kUp);
        token->SetLayer(Layers::Bonus);
        token->AddComponent<SphereCollider>(0.4F)->SetTrigger(true);
        const Ref<SceneObject> model = AddCoinModel(*token);
        // Only the model shrinks and spins; the trigger on its parent keeps its size.
        model->SetLocalScale(0.6F);
        token->AddComponent<Coin>()->tween =
            Tween::LocalRotate(model, {0, 360, 0}, 1.5F, Turn::Beyond360).Ease(Easing::Linear).Loops(Tween::kEndless);
    }
}

/// Gives the runner its cues, and carries it round the crates while it sprints.
class Director : public Component {
public:
    explicit Director(const Ref<Corvath::Player>& runner) : runner(runner) {}

    void Sprint() {
        GetUp();
        runner->SetSprintAnim();
        runner->SetGradiantColor(SUtil::Get(kToyColors, sprints++));
        isSprinting = true;
    }

    void Parkour() {
        GetUp();
        runner->SetParkourAnim(1);
    }

    void Dance() {
        GetUp();
        runner->Danse(++dances);
    }

    void Fall() {
        isSprinting = false;
        isLimp = true;
        runner->ActiveRagdoll();
        // Set after ActiveRagdoll. The random part is 2.5 long, so a limb's upward speed lies
        // between 1.5 and 6.5.
        for (const auto& limb : runner->ragdollRigidbodies)
            limb->SetVelocity(kUp * 4.0F + Random::Stream().OnUnitSphere() * 2.5F);
    }

    void Respawn() {
        isSprinting = isLimp = false;
        runner->StopAllRoutines();
        runner->Respawn();
        const Ref<Camera> camera = Camera::Main();
        // A camera tween still running could write over the field of view set next.
        Tween::Kill(camera);
        camera->fieldOfView = 60;
    }

    void SetCheckpoint() {
        // Comes before PrepareMove, so that a limp runner is brought back up first.
        GetUp();
        runner->PrepareMove();
        Respawn();
    }

    void FrameStep() override {
        constexpr float kDegreesPerSecond = 130;
        if (!isSprinting) return;
        SceneObject& object = runner->Owner();
        // Turning the position about the world's origin keeps its distance and height; at 130
        // degrees a second a lap takes about 2.8 seconds.
        const Vector3 next = Euler(0, kDegreesPerSecond * Time::Delta(), 0) * object.Position();
        // The first child has a turn of its own, and its inverse cancels it, so that the figure
        // and not the object faces along the lap. This needs the figure's model to stay the first
        // child.
        object.SetRotation(LookRotation(next - object.Position()) * glm::inverse(object.Child(0)->LocalRotation()));
        object.SetPosition(next);
    }

private:
    void GetUp() {
        if (isLimp) Respawn();
        runner->StopAllRoutines();
        isSprinting = false;
    }

    Ref<Corvath::Player> runner;
    bool isSprinting = false;
    bool isLimp = false;
    int sprints = 0;
    int dances = 0;
};

}  // namespace

void BuildRagdollScene() {
    AddView({0, 5.5F, -11}, {0, -0.6F, -1});
    AddStage(6, 6);
    AddCrates();
    AddTokens();
    const Ref<Corvath::Player> runner = AddRunner();
    const auto director = SceneObject::Create("Director")->AddComponent<Director>(runner);

    ButtonBoard board("Ragdoll");
    board.Add("Sprint").Add(director, &Director::Sprint);
    board.Add("Parkour").Add(director, &Director::Parkour);
    board.Add("Dance").Add(director, &Director::Dance);
    board.Add("Push").Add(runner, &Corvath::Player::DOFixedUpdate, kUp * 0.4F);
    board.Add("Checkpoint").Add(director, &Director::SetCheckpoint);
    board.Add("Again").Add(Reopen);
    board.Add("Fall", Theme::kAlert).Add(director, &Director::Fall);
    board.Add("Respawn", Theme::kGo).Add(director, &Director::Respawn);
}

}  // namespace Zelmor
