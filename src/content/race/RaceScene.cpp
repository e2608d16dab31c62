/*
 * Assembles the objects that a race scene needs besides its level. AddRace creates the game
 * manager, wires it and sets the size of the field, then builds the camera rig, the sun, the
 * selection circle and the crown and stores each on the manager. The camera rig takes its poses
 * from RaceValues and afterwards reacts to the flow events that BindRig connects.
 */
#include "content/race/RaceScene.h"

#include "content/Authored.h"
#include "content/Content.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/GameFlow.h"
#include "content/framework/SharedValues.h"
#include "content/race/RaceAssets.h"
#include "content/race/RaceValues.h"
#include "content/testapp/TestApp.h"
#include "content/track/Track.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "framework/utilities/Layers.h"
#include "race/GameManager.h"
#include "race/camera/MainCameraParent.h"

namespace Zelmor {
namespace {

const Vector3 kAboveTheHead{0, 2.45F, 0};

struct RingArt {
    MeshPtr mesh = Primitives::Torus(0.8F, 0.08F, 28);
    MaterialPtr material = Material::Unlit();
};

// The listeners are attached to the rig's own object. The rig must therefore already be a
// component of it, which is why AddCameraRig calls this last.
void BindRig(const Ref<MainCameraParent>& rig) {
    const auto& channels = Authored<FlowChannels>();
    SceneObject& host = rig->Owner();
    auto& managerStarted = Listen(host, channels.onGameManagerStarted);
    // Two handlers answer the same event, and the one that sets the positions is added first. Keep
    // them in that order.
    managerStarted.Add(rig, &MainCameraParent::SetPositionsAtStart);
    managerStarted.Add(rig, &MainCameraParent::OnGameManagerStarted);
    Listen(host, channels.gameHasStartedEvent).Add(rig, &MainCameraParent::OnGameHasStarted);
    Listen(host, channels.feverStart).Add(rig, &MainCameraParent::OnFeverStart);
    Listen(host, channels.onFeverDone).Add(rig, &MainCameraParent::OnFeverEnd);
    Listen(host, channels.levelCompletedEvent).Add(rig, &MainCameraParent::OnLevelCompleted);
    Listen(host, channels.startClicked).Add(rig, &MainCameraParent::OnClickedStartButton);
    Listen(host, channels.nextLevelClicked).Add(rig, &MainCameraParent::OnClickedNextButton);
    Listen(host, Authored<RaceValues>().upgradeBought).Add(rig, &MainCameraParent::OnUpgradeCompetence);
}

Ref<MainCameraParent> AddCameraRig() {
    const auto& values = Authored<RaceValues>();
    const auto rig = SceneObject::Create("Camera Rig")->AddComponent<MainCameraParent>();
    rig->forceCameraRotation = true;
    rig->defaultPositions = values.racingCamera;
    rig->centeredCamPositions = values.centeredCamera;
    rig->positionAtStart = values.rigAtStart;
    rig->laneMargin = values.file["camera"]["laneMargin"].Float();
    rig->screenWidth = Authored<SharedValues>().screenWidth;
    rig->screenHeight = Authored<SharedValues>().screenHeight;
    // The event is the one held by RaceValues, so whatever listens there for `upgradeShown` hears
    // this rig. It is the answer to `upgradeBought`, which BindRig connects.
    rig->OnAnimCamUpgradeUICompleted = values.upgradeShown;

    const auto eye = rig->Owner().CreateChild("Main Camera");
    eye->tag = Tags::MainCamera;
    // Puts the camera in its racing pose relative to the rig at once. The rig itself has a
    // separate starting pose in `positionAtStart`.
    values.racingCamera->value.SetLocalPositions(*eye);
    rig->mainCamera = eye->AddComponent<Camera>();
    rig->mainCamera->fieldOfView = values.file["camera"]["fieldOfView"].Float();
    // The inverted mask draws every layer but the UI.
    rig->mainCamera->cullingMask = ~LayerMask{Layers::UI};
    BindRig(rig);
    return rig;
}

Ref<Light> AddSun() {
    const auto sun = SceneObject::Create("Sun");
    sun->SetEulerAngles(Authored<RaceValues>().file["sun"]["angles"].Vector3());
    return sun->AddComponent<Light>();
}

// The root is hidden while the ring below it stays active, so activating the root is enough to
// show it.
Ref<SceneObject> AddSelectionCircle() {
    const auto circle = SceneObject::Create("Selection Circle");
    circle->SetActive(false);
    // Flattening takes the tube's radius from 0.08 to 0.024. Raised by 0.03, the ring clears the
    // ground by 0.006 and does not flicker against it.
    const auto ring = circle->CreateChild("Ring", {0, 0.03F, 0});
    ring->SetLocalScale({1, 0.3F, 1});
    ring->AddComponent<MeshRenderer>(Authored<RingArt>().mesh, Authored<RingArt>().material)->castShadows = false;
    return circle;
}

void SetField(GameManager& manager) {
    const DataNode field = Authored<RaceValues>().file["field"];
    // An option that is given wins over the file, even when it is 0. The file's number is read
    // either way, because the argument of value_or is evaluated first, so the key has to be
    // present.
    manager.numberOfOpponents = Content::Options().opponents.value_or(field["numberOfOpponents"].Int());
    manager.numberOfOpponentsInFirstLevel = field["numberOfOpponentsInFirstLevel"].Int();
    manager.groundScale = field["groundScale"].Float();
    manager.groundScaleInFirstLevel = field["groundScaleInFirstLevel"].Float();
    manager.opponentsOnSameSpline = field["opponentsOnSameSpline"].Bool();
    manager.opponentLevelShiftPosition = field["opponentLevelShiftPosition"].Vector3();
}

}  // namespace

void AddRace() {
    // The sky material is the one that RaceAssets also hands to GlobalVariables, so a recolouring
    // of it shows in the rendered sky.
    RenderSettings::Get().sky = Authored<RaceMaterials>().sky;

    const auto manager = SceneObject::Create("Game Manager")->AddComponent<GameManager>();
    WireGameManager(manager);
    SetField(*manager);
    manager->useButtonStart = Authored<SharedValues>().useButtonStart;
    manager->winLoseCount = Authored<SharedValues>().streak;
    manager->cameraParent = AddCameraRig();
    manager->sceneLight = AddSun();
    manager->circleSelection = AddSelectionCircle();
    manager->crown = CreateCrown();
    manager->crownOffset = kAboveTheHead;
    manager->_creativeTest = AddCreativeHook();
}

}  // namespace Zelmor
