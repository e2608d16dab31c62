/*
 * Builds the wheel-of-fortune screen on the wrapper's canvas and returns its module. `AddWheel`
 * creates the module, gives it its reward data, dresses it, then hangs the dial and the spin
 * button on it. The dial gets its look, spin curve, slice template and lamp motion from
 * `WheelAssets`. No slices are laid out here: `WheelOfFortuneVisual` receives one template and an
 * empty root to put them under.
 */
#include "content/Authored.h"
#include "content/Create.h"
#include "content/rewards/ModuleScreens.h"
#include "content/rewards/RewardArt.h"
#include "content/rewards/RewardPacks.h"
#include "content/rewards/RewardWidgets.h"
#include "engine/animation/Animator.h"
#include "framework/utilities/Layers.h"
#include "rewards/modules/RVWrapper.h"
#include "rewards/wheel/WheelOfFortuneSlice.h"
#include "rewards/wheel/WheelOfFortuneVisual.h"

namespace Zelmor {
namespace {

constexpr float kDiameter = 980;
constexpr float kRimWidth = 62;
// The rim takes 62 from both sides, so the slices measure 980 - 124 = 856 across.
constexpr float kSlicesDiameter = kDiameter - 2 * kRimWidth;
// Keep it even: `Blink` alternates by index, and with an odd count the first and last lamps, which
// are neighbours, would light together.
constexpr int kLampCount = 24;

/// A sector that starts at its object's right: a radial fill starts at the top.
Ref<Image> AddSector(Kit::Parent parent, std::string name) {
    const auto sector = Kit::AddImage(parent, std::move(name), Authored<RewardArt>().wheelDisc, kWhite,
                                      Anchor::Center().Sized(kSlicesDiameter));
    sector->fillMethod = FillMethod::Radial;
    sector->fillReversed = true;
    // The quarter turn brings the start of the fill from the top round to the right.
    sector->Owner().SetLocalEulerAngles({0, 0, -90});
    return sector;
}

// The colour and the light are two equal sectors, the light on top at its own opacity, so a slice
// can be lit without touching its colour. The icon has no sprite and the label no text yet.
Ref<WheelOfFortuneSlice> MakeSlice() {
    const auto object = SceneObject::CreateTemplate("Slice");
    object->SetLayer(Layers::UI);
    const auto slice = object->AddComponent<WheelOfFortuneSlice>();
    slice->image = AddSector(object, "Color");
    slice->imageOverlay = AddSector(object, "Light");
    slice->opacityOverlay = 0.55F;
    slice->rewardIcon = Kit::AddIcon(object, "Icon", nullptr, Anchor::Center().Sized(130));
    slice->label = Kit::AddLabel(object, "Amount", {"", Anchor::Center().Sized(220, 0), 80});
    return slice;
}

/// Every other lamp is lit, and then the rest.
void Blink(AnimationClip& clip) {
    clip.Drive("", [](SceneObject& lamps, float progress) {
        for (int index = 0; index < lamps.ChildCount(); ++index) {
            // Even lamps are lit while progress is below 0.5, odd ones from there on. At 0.25 lamp
            // 0 is white and lamp 1 orange; at 0.75 they have swapped.
            const bool isLit = (index % 2 == 0) == (progress < 0.5F);
            lamps.Child(index)->GetComponent<Image>()->color = isLit ? kWhite : Color::Hex(0xD9730D);
        }
    });
}

// Both clips run the same blink at different speeds: the lamps swap every 0.6 seconds in "Idle"
// and every 0.35 in "Spin". The triggers bear the clips' names, and without a fade the change is a
// cut.
AnimatorControllerPtr MakeLampsMotion() {
    auto motion = std::make_shared<AnimatorController>();
    Blink(motion->AddClip("Idle", 1.2F, AnimationClip::Wrap::Loop));
    Blink(motion->AddClip("Spin", 0.7F, AnimationClip::Wrap::Loop));
    motion->AddTransition({.to = "Spin", .when = Condition::Trigger("Spin"), .fade = 0});
    motion->AddTransition({.to = "Idle", .when = Condition::Trigger("Idle"), .fade = 0});
    return motion;
}

// The slice and the lamp motion have initialisers, so they are built before the constructor's body
// creates the look and the spin. `MakeSlice` must therefore not depend on those two.
struct WheelAssets {
    WheelAssets() {
        Create(look, "Rewards/Wheel Look");
        look->sizeInPixel = kDiameter;
        look->sliceOffset = 7;
        look->sliceIconsOffset = 240;
        look->sliceTextsOffset = 355;
        look->backgroundColor = Theme::kInk;
        look->outterBorderColor = Theme::kGold;
        look->cursorColor = kWhite;
        look->sliceColor = {Theme::kAccent, Theme::kPlain, Theme::kVideo, Theme::kGo};

        Create(spin, "Rewards/Wheel Spin");
        // The curve climbs to 0.16 in the first tenth of the spin and spreads the other 0.84 over
        // the rest, so the wheel starts briskly and slows down.
        spin->curve = {{0, 0}, {0.1F, 0.16F, 2.5F, 2.5F}, {1, 1}};
        spin->duration = 4;
        spin->rotation = 5;
    }

    Ref<WheelOfFortuneVisualData> look;
    Ref<WheelOfFortuneSequenceData> spin;
    Ref<WheelOfFortuneSlice> slice = MakeSlice();
    AnimatorControllerPtr lampsMotion = MakeLampsMotion();
};

// Three discs on one centre, each smaller than the one before, leave rings of colour showing. The
// background is inset by 48, which makes it 884 across and leaves a band of 14 around the slices.
Ref<SceneObject> AddRim(Kit::Parent parent, const WheelOfFortuneVisualData& look) {
    const SpritePtr& disc = Authored<RewardArt>().wheelDisc;
    const Ref<SceneObject> rim =
        Kit::AddImage(parent, "Rim", disc, Theme::kInk, Anchor::Center().Sized(kDiameter))->Owner();
    Kit::AddImage(rim, "Border", disc, look.outterBorderColor, Anchor::Fill(Theme::kOutline + 1));
    Kit::AddImage(rim, "Background", disc, look.backgroundColor, Anchor::Fill(kRimWidth - 14));
    return rim;
}

// `Blink` finds the lamps by child index and expects an image on each, so this node must hold
// nothing but lamps, in their order round the ring.
Ref<Animator> AddLamps(Kit::Parent rim) {
    const auto lamps = Kit::AddNode(rim, "Lamps");
    for (int index = 0; index < kLampCount; ++index) {
        // Lamps stand 15 degrees apart at a radius of 462, the first at the right. Being 26 wide,
        // they reach from 449 to 475 and so clear the background, whose edge is at 442.
        const Vector3 at =
            Euler({0, 0, 360.0F / kLampCount * static_cast<float>(index)}) * kRight * (kDiameter / 2 - 28);
        Kit::AddImage(lamps, "Lamp", Kit::Shapes().circle, kWhite, Anchor::Center(at.x, at.y).Sized(26));
    }
    return lamps->AddComponent<Animator>(Authored<WheelAssets>().lampsMotion);
}

// Parts are added from back to front: rim, slices, cursor, stars. Changing the order would change
// what covers what.
void AddDial(const Ref<RVModule>& module) {
    const auto& assets = Authored<WheelAssets>();
    const auto dial = Kit::AddNode(module->Owner(), "Wheel", Anchor::Center(0, 50));
    // A slice spans 45 degrees, so one that starts at the right has its middle at 22.5, and 22.5 +
    // 67.5 = 90 is the top.
    dial->SetLocalEulerAngles({0, 0, 67.5F});  // the best of eight slices is at the top
    const auto visual = dial->AddComponent<WheelOfFortuneVisual>();
    visual->module = module;
    visual->visual = assets.look;
    visual->sequence = assets.spin;
    visual->sliceTemplate = assets.slice;

    const auto rim = AddRim(dial, *assets.look);
    visual->canvasGroupBackground = RectTransform::Of(*rim);
    visual->lampsAnimator = AddLamps(rim);
    visual->sliceRoot = Kit::AddNode(dial, "Slices");
    visual->cursorRoot = Kit::AddImage(dial, "Cursor", Authored<RewardArt>().wheelCursor, assets.look->cursorColor,
                                       Anchor::Center().Sized(400))
                             ->Owner();
    // Half a slice. Added to the dial's own 67.5 it makes a full quarter turn, which lines the
    // cursor up with the middle of the top slice.
    visual->cursorRoot->SetLocalEulerAngles({0, 0, 22.5F});
    visual->particlesReward = AddStarBurst(dial, Anchor::Center());
}

}  // namespace

Ref<RVModule> AddWheel(const Ref<RVWrapper>& wrapper) {
    const auto screen = Kit::AddNode(wrapper->canvas, "WheelOfFortune");
    const auto wheel = screen->AddComponent<WheelOfFortune>();
    wheel->data = Authored<RewardPacks>().wheel;
    // The refusal that comes back closes the whole wrapper. Dressing comes before the dial and the
    // button, so that these are added after the backdrop.
    DressModule(wheel, "LUCKY WHEEL", "GET x3", RewardedVideoType::MultiplyReward, Color::Hex(0x8A4DF0))
        ->OnClicked.Add(wrapper, &RVWrapper::Hide);
    AddDial(wheel);

    const auto spin = AddGoButton(screen, "Spin", "SPIN", ModuleButtonPlace());
    spin->OnClicked.Add(wheel, &RVModule::Play);
    const auto listener = screen->AddComponent<RVModuleListener>();
    listener->module = wheel;
    listener->displayPairs = {{spin->Owner(), RVModuleState::Idle}};
    return wheel;
}

}  // namespace Zelmor
