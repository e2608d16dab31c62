/*
 * Sets small race props on a stage and wires buttons to them. The helpers build one prop each and
 * hand back what a button needs, or nothing where the prop runs by itself. The build function adds
 * the frame dispatchers first, places the props, readies the coin pool and only then adds the
 * buttons, whose callbacks hold references to the props.
 */
#include "content/test_scenes/RacePartsScene.h"

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/BootObjects.h"
#include "content/framework/FlowChannels.h"
#include "content/racers/figure/RacerFigure.h"
#include "content/test_scenes/Scenery.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "race/components/MeshTriangulatorIO.h"
#include "race/components/ModelHelpers.h"
#include "race/components/Motions.h"
#include "race/effects/TimedFXPoolObject.h"

namespace Zelmor {
namespace {

using namespace Primitives;
using namespace Scenery;

constexpr float kPopSeconds = 0.6F;

Ref<ConstantRotation> AddPinwheel(Vector3 at) {
    // Its centre is half its 2.4 length below the hub, so that its top end meets the hub.
    AddModel("Stick", at - kUp * 1.2F, Cylinder(0.06F, 2.4F), Material::Lit(Color::Hex(0xE8E2D0)));
    MeshBuilder blades;
    for (int blade = 0; blade < 4; ++blade) {
        // Blades stand a quarter turn apart: blade 1 is turned by 90 degrees and its centre moved
        // half its length out along that direction, so its inner end stays at the hub.
        const float angle = 90.0F * static_cast<float>(blade);
        blades.Add(Box({0.3F, 1, 0.05F}),
                   {.at = AngleAxis(angle, kForward) * kUp * 0.5F, .turn = {0, 0, angle}, .color = kToyColors[blade]});
    }
    // An offset of 0.1 clears the stick: the blades reach back 0.025 and the stick comes forward
    // 0.06.
    const Ref<SceneObject> wheel = AddModel("Pinwheel", at - kForward * 0.1F, blades.Build(), Material::Lit());
    const auto rotation = wheel->AddComponent<ConstantRotation>();
    rotation->axis = kForward;
    rotation->rotSpeed = 240;
    rotation->randomizeDirection = true;
    // The component is called from the shared fixed update channel, so it depends on something
    // raising that channel.
    Listen(wheel, Authored<FlowChannels>().fixedUpdateBool).Add(rotation, &ConstantRotation::ONFixedUpdate);
    return rotation;
}

/// A sign on a post that keeps its face to the camera.
void AddSign(Vector3 at) {
    AddModel("Post", at - kUp * 1.1F, Cylinder(0.06F, 2.2F), Material::Lit(Color::Hex(0x9A6238)));
    const Ref<SceneObject> sign = SceneObject::Create("Sign");
    sign->SetPosition(at);
    sign->AddComponent<LookAtCamera>();
    const MeshPtr board = MeshBuilder()
                              .Add(RoundedBox({1.2F, 0.8F, 0.08F}, 0.1F, 2), {.color = Color::Hex(0xFFC93C)})
                              .Add(Sphere(0.18F), {.at = {0, 0, 0.06F}, .color = Color::Hex(0xFF5A5F)})
                              .Build();
    // Hung on the sign, so that the sign's turning carries the board and its ball along.
    AddModel("Board", at, board, Material::Lit())->SetParent(sign);
}

Ref<Flag> AddFlag(Vector3 at) {
    AddModel("Pole", at + kUp * 1.1F, Cylinder(0.05F, 2.2F), Material::Lit(Color::Hex(0xD0D6E0)));
    const Ref<SceneObject> object = SceneObject::Create("Flag");
    // The pole is 2.2 tall, so the flag's pivot lies 0.1 below its top.
    object->SetPosition(at + kUp * 2.1F);
    const Ref<SceneObject> cloth = object->CreateChild("Cloth");
    // Moved by half its 0.9 width, so that one edge lies on the pivot and the cloth swings about
    // the pole instead of its own middle.
    cloth->AddComponent<MeshRenderer>(MeshBuilder().Add(Box({0.9F, 0.55F, 0.03F}), {.at = {0.45F, 0, 0}}).Build(),
                                      Material::Lit(Color::Hex(0x4CD964)));
    const auto flag = object->AddComponent<Flag>();
    flag->transformToAnimate = cloth;
    flag->rotationHidded = -90;
    return flag;
}

/// Sparkles that go on while the game's time stands still.
void AddFountain(Vector3 at) {
    const Ref<SceneObject> object = SceneObject::Create("Fountain");
    object->SetPosition(at);
    const auto sparks = object->AddComponent<ParticleSystem>();
    sparks->loops = true;
    sparks->rate = 30;
    sparks->shape = {.direction = kUp, .spread = 20};
    sparks->lifetime = {0.8F, 1.2F};
    sparks->speed = {3, 4.5F};
    sparks->size = {0.12F, 0.22F};
    sparks->colorOverLife = {{0, Color::Hex(0x9FE8FF)}, {1, Color::Hex(0x3D9BFF, 0)}};
    object->AddComponent<SimulateDeltaTime>();
}

struct CoinPop {
    // The default initialiser of `coin` runs before this body although it is declared below, so
    // the template already exists here.
    CoinPop() {
        const Ref<SceneObject> face = coin->Owner().CreateChild("Face");
        face->SetLocalEulerAngles({90, 0, 0});  // on its edge, so that its spin shows
        face->AddComponent<MeshRenderer>(Cylinder(0.35F, 0.08F, 20), Material::Lit(Color::Hex(0xFFC93C), 0.6F));
    }

    Ref<CoinCollectedPoolObject> coin =
        SceneObject::CreateTemplate("Coin Pop")->AddComponent<CoinCollectedPoolObject>();
};

struct Dancer {
    Ref<SceneObject> racer;
    Ref<Animator> animator;
    Ref<AnimationPoseForIcon> pose;
};

/// Dances until it is frozen in the pose of its portrait.
Dancer AddDancer(Vector3 at) {
    Dancer dancer{.racer = SceneObject::Create("Dancer")};
    dancer.racer->SetPosition(at);
    // Half a turn, since the camera looks from negative z.
    dancer.racer->SetEulerAngles({0, 180, 0});
    dancer.animator = BuildFigure(dancer.racer).animator;
    dancer.animator->Play("Boogie");
    dancer.pose = dancer.racer->AddComponent<AnimationPoseForIcon>();
    dancer.pose->time = 0.45F;
    return dancer;
}

}  // namespace

void BuildRacePartsScene() {
    AddFrameDispatchers();
    AddView({0, 4.5F, -12}, {0, -1.6F, 0});  // the buttons take the lower half
    AddStage(5, 2);

    const Ref<ConstantRotation> pinwheel = AddPinwheel({-2.5F, 2.6F, 0.5F});
    AddSign({-1, 1.8F, 1});
    const Ref<Flag> flag = AddFlag({2.6F, 0, 0.5F});
    AddFountain({1.2F, 0, 1});
    const Dancer dancer = AddDancer({0.6F, 0, -1.5F});
    const Ref<SceneObject> figure = dancer.racer;
    const Ref<SceneObject> crate =
        AddModel("Crate", {-1.6F, 0.5F, -1.6F}, Box(kOne, 2), Material::Lit(Color::Hex(0xB5733C)));
    const Ref<CoinCollectedPoolObject> coin = Authored<CoinPop>().coin;
    const Ref<SceneObject> coinSpot = figure->CreateChild("Coin Spot", kUp * 2.2F);
    coinSpot->SetLocalScale(0.35F);  // so that its jump stays in sight
    // The pool must be ready before the first tap asks it for an instance.
    coin->InitPool(coinSpot);

    ButtonBoard board("Race parts");
    board.Add("Spin", Theme::kGo).Add(pinwheel, &ConstantRotation::Go);
    board.Add("Stop").Add(pinwheel, &ConstantRotation::Stop);
    board.Add("Raise flag").Add(flag, &Flag::SHOW);
    board.Add("Shatter", Theme::kAlert).Add([crate] {
        // A crate that is already inactive is not cut up again.
        if (crate->IsActiveSelf()) MeshTriangulatorIO::Triangulate(*crate);
    });
    board.Add("Coin").Add([coin, coinSpot] {
        coin->GetPooledInstance<CoinCollectedPoolObject>()->Init(coinSpot, coinSpot->Position(), kPopSeconds);
    });
    board.Add("Pose").Add([dancer] {
        // The frame comes from the pose component, so the `time` of 0.45 set in AddDancer decides
        // where the dance is frozen.
        AnimationPoseForIcon::setAnimationFrame(dancer.animator, dancer.pose->poseAnimation, dancer.pose->time);
    });
    // Any positive scale goes to 0, and 0 goes to 1, so a slower scale such as 0.5 comes back as 1
    // after a pause.
    board.Add("Pause").Add([] { Time::SetScale(Time::Scale() > 0 ? 0 : 1); });
    board.Add("Again").Add(Reopen);
}

}  // namespace Zelmor
