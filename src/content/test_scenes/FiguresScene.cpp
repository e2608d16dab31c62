/*
 * Builds two galleries of turning stands. In the first, each entry of kActs gives one figure its
 * animator state, a clip to replay if it names one, and the weight of its hands. The second puts
 * the skins of three shop lists on the same kind of stand. Both split a running index into column
 * and row to find a place.
 */
#include "content/test_scenes/FiguresScene.h"

#include "content/Authored.h"
#include "content/framework/Flags.h"
#include "content/racers/figure/RacerFigure.h"
#include "content/shop/Skins.h"
#include "engine/animation/Animator.h"
#include "engine/animation/BodyIK.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "shop/cells/RotateObject.h"

namespace Zelmor {
namespace {

constexpr int kColumns = 3;
const Vector2 kSpacing{2.3F, 5.2F};
constexpr float kTurnSeconds = 16;
constexpr float kReplaySeconds = 2;
constexpr std::array kSuits{0x3D9BFFU, 0xFF5A5FU, 0xFFC93CU, 0x4CD964U, 0xB46CFFU, 0xFF8F3CU, 0x2FD3C6U};

struct Act {
    int racingState = 0;
    const char* replayed = nullptr;
    bool carries = false;
};

// The order here is the order of the stands, three to a row. The loop in BuildFiguresScene runs to
// the size of this table, so a new entry gets its stand without further changes.
constexpr std::array kActs = std::to_array<Act>({
    {0},
    {1},
    {5},
    {3},
    {6},
    {7},
    {8},
    {1, "Stumble"},
    {0, "Dying"},
    {0, "Cheer"},
    {0, "Boogie"},
    {0, "Twirl"},
    {1, nullptr, true},
    {0, "Jump_Up"},
    {0, "Flip"},
});

class Stand : public Component {
public:
    Stand(const Ref<Animator>& animator, const Act& act) : animator(animator), act(act) {}

    void StartStep() override {
        animator->SetInteger("STATE", act.racingState);
        // A null name means that the state alone drives the figure.
        if (act.replayed) StartRoutine(Replay());
    }

private:
    Routine Replay() {
        while (true) {
            animator->Play(act.replayed);
            // Waits for the whole clip but at least 2 seconds: a clip of 0.8 seconds starts again
            // after 2, one of 3 seconds after 3. The lower limit also keeps the loop from running
            // without a pause if the length is zero.
            co_await Seconds(std::max(animator->ClipLength(act.replayed), kReplaySeconds));
        }
    }

    Ref<Animator> animator;
    Act act;
};

Ref<SceneObject> AddTurntable(Vector3 position, const MeshPtr& plate) {
    const auto stand = SceneObject::Create("Stand");
    stand->SetPosition(position);
    // The half turn points the stand's front to -Z, where the cameras of both scenes stand.
    stand->SetEulerAngles({0, 180, 0});
    stand->CreateChild("Plate", -kUp * 0.1F)->AddComponent<MeshRenderer>(plate, Material::Lit(Color::Hex(0xFFF4DE)));
    const auto spin = stand->AddComponent<RotateObject>();
    spin->rotateAxis = kUp;
    // 360 / 16 gives 22.5 degrees a second. The constant is a float, so the fraction is kept.
    spin->speed = 360 / kTurnSeconds;
    return stand;
}

void AddStand(int index, const MeshPtr& plate) {
    const Act& act = kActs.at(index);
    // The remainder picks the column, centred by the -1, and the whole quotient picks the row.
    // Index 7 gives (0, 2), which the spacing turns into (0, 10.4).
    const Vector2 place = Vector2(index % kColumns - 1, index / kColumns) * kSpacing;
    const Ref<SceneObject> stand = AddTurntable({place.x, 0, place.y}, plate);

    const RacerFigure figure = BuildFigure(stand);
    // There are seven colours, so index 7 wears the first one again.
    figure.renderer->OwnMaterial().color = Color::Hex(kSuits.at(index % kSuits.size()));
    figure.rig->leftHand.positionWeight = figure.rig->rightHand.positionWeight = act.carries ? 1 : 0;
    stand->AddComponent<Stand>(figure.animator, act);
}

}  // namespace

void BuildFiguresScene() {
    const auto eye = SceneObject::Create("Camera");
    eye->SetPosition({0, 26, -33});
    eye->LookAt({0, 0.9F, 9});
    eye->AddComponent<Camera>()->fieldOfView = 17;

    const auto sun = SceneObject::Create("Sun");
    sun->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();

    const auto ground = SceneObject::Create("Ground");
    ground->SetPosition(-kUp * 0.2F);
    ground->AddComponent<MeshRenderer>(Primitives::Plane({200, 200}), Material::Lit(Color::Hex(0x9ADCF5)));

    const MeshPtr plate = Primitives::Cylinder(1, 0.2F, 24);
    for (int index = 0; index < Count(kActs); ++index) AddStand(index, plate);
}

void BuildSkinsScene() {
    constexpr int kSkinsInRow = 5;
    const Vector2 spacing(2.2F, -3.1F);
    const auto eye = SceneObject::Create("Camera");
    eye->SetPosition({4.4F, 0, -40});
    eye->LookAt({4.4F, -6.5F, 0});
    const auto camera = eye->AddComponent<Camera>();
    camera->isOrthographic = true;
    camera->orthographicSize = 10.2F;
    camera->backdrop = Backdrop::Color;
    camera->backgroundColor = Color::Hex(0x9ADCF5);

    const MeshPtr plate = Primitives::Cylinder(0.8F, 0.2F, 24);
    Authored<Flags>();  // the racers that wear the skins read them
    const auto& skins = Authored<Skins>();
    // Counts on across the three lists, so one list follows the other in the same row without a
    // gap.
    int index = 0;
    for (const auto& page : {skins.forCoins, skins.forVideos, skins.forChests}) {
        for (const Ref<Skin>& skin : page) {
            // The negative spacing sends later rows downwards: index 7 is column 2, row 1, at
            // (4.4, -3.1). Column 2 is the middle of five, which is why the camera stands at x =
            // 4.4.
            const Vector2 place = Vector2(index % kSkinsInRow, index / kSkinsInRow) * spacing;
            Instantiate(skin->skin, {.parent = AddTurntable({place, 0}, plate)});
            ++index;
        }
    }
}

}  // namespace Zelmor
