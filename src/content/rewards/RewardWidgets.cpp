/*
 * Holds the parts that the reward screens share: throbbing and shining buttons, the offer of a
 * video with its refusal, backdrops, star bursts, the layered chest and the claim popup.
 * Animations, the star mesh and its material live in one WidgetAssets, so every widget uses the
 * same copies. DressModule combines most of the parts into a module's standard screen. The chest
 * helpers find their pieces by node name, so AddChestPicture and the clips made with ShakeChest
 * and OpenLid must agree on those names.
 */
#include "content/rewards/RewardWidgets.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/menus/Screens.h"
#include "content/rewards/RewardArt.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/GraphicEffects.h"
#include "engine/canvas/RectMask.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/ParticleSystem.h"
#include "framework/animation/EasedAnimation.h"
#include "rewards/buttons/ButtonHub.h"
#include "rewards/buttons/ButtonRVVisual.h"
#include "rewards/buttons/Shine.h"
#include "rewards/item_rewards/ItemClaimer.h"
#include "rewards/modules/RVModule.h"

namespace Zelmor {
namespace {

// The empty path means the animator's own object. "Rest" and "Held" have a single key and simply
// hold a scale. A press can cut in on either of the other clips; a release goes back to "Rest",
// and from there on to "Throb" if "Loop" is set.
AnimatorControllerPtr MakeButtonMotion() {
    auto motion = std::make_shared<AnimatorController>();
    motion->AddClip("Rest", 1).Scale("", Keys({{0, kOne}}));
    motion->AddClip("Throb", 1.1F, AnimationClip::Wrap::Loop)
        .Scale("", Keys({{0, kOne}, {0.5F, Vector3(1.05F)}, {1, kOne}}));
    motion->AddClip("Held", 1).Scale("", Keys({{0, Vector3(0.96F)}}));
    motion->AddTransition({.to = "Held", .when = Condition::Trigger("Pressed")});
    motion->AddTransition({.from = "Held", .to = "Rest", .when = Condition::Trigger("Released")});
    motion->AddTransition({.from = "Rest", .to = "Throb", .when = Condition::Bool("Loop", true)});
    return motion;
}

AnimatorControllerPtr MakeRaysMotion() {
    auto motion = std::make_shared<AnimatorController>();
    // One turn takes 24 seconds, or 15 degrees a second, and ends where it began, so the loop does
    // not jump.
    motion->AddClip("Turn", 24, AnimationClip::Wrap::Loop).Turn("", [](float lap) { return -360 * lap * kForward; });
    return motion;
}

struct WidgetAssets {
    WidgetAssets() {
        Create(spin, "Animations/Loading Spin").rotate = {.toggle = true, .rotate = {0, 0, -360}};
        spin->loop = true;
        // The prize grows from nothing, overshoots to 1.15 halfway and settles at its true size by
        // 0.8. The last fifth is rest.
        Create(pop, "Animations/Prize Pop").scale = {.toggle = true,
                                                     .xyzData = FloatData::Along({{0, 0}, {0.5F, 1.15F}, {0.8F, 1}})};
        pop->duration = 0.6F;
    }

    AnimatorControllerPtr buttonMotion = MakeButtonMotion();
    AnimatorControllerPtr raysMotion = MakeRaysMotion();
    MeshPtr star = Primitives::Extrude(Primitives::StarOutline(5, 0.5F, 0.24F), 0.08F);
    MaterialPtr starMaterial = Material::Unlit(kWhite, Blend::Transparent);
    Ref<AnimationData> spin;
    Ref<AnimationData> pop;
};

Ref<EasedAnimation> AddEased(SceneObject& object, const Ref<AnimationData>& data) {
    const auto animation = object.AddComponent<EasedAnimation>();
    // The animation must not start by itself; whoever is given it decides when it runs.
    animation->launchAtStart = false;
    animation->animationData = data;
    return animation;
}

// Works for any component that has mainRectTransform and timeOfTravel. Here those are Shine and
// ButtonPressed.
template <class Sweep>
Ref<Sweep> AddSweep(const Kit::ButtonParts& parts) {
    const auto window = Kit::AddNode(parts.face->Owner(), "Shine Window", Anchor::Fill(24, 24, 0, Theme::kLip));
    window->AddComponent<RectMask>();
    // Far wider than the window, so that the streak rests out of sight between sweeps.
    const auto lane = Kit::AddNode(window, "Lane", Anchor::Center().Sized(2000, 100));
    const auto sweep = Kit::AddNode(window, "Sweep", Anchor::Center().Sized(100));
    // The streak is much taller than a button because it is tilted: its slanted ends stay outside
    // the window, where the mask cuts them off.
    Kit::AddImage(sweep, "Streak", nullptr, kWhite.WithAlpha(0.3F), Anchor::Center().Sized(60, 300))
        ->Owner()
        .SetLocalEulerAngles({0, 0, -20});
    const auto shine = sweep->AddComponent<Sweep>();
    shine->mainRectTransform = RectTransform::Of(*lane);
    shine->timeOfTravel = 2.2F;
    return shine;
}

/// The button is the only child of a holder, which is what throbs.
void CallForAttention(const Kit::ButtonParts& parts, const Ref<ButtonHandler>& handler) {
    const auto animation = parts.object->AddComponent<ButtonHandlerAnimation>();
    animation->buttonHandler = handler;
    // The animator goes on the parent, so the button must have a holder of its own. Put straight
    // onto a screen, it would make the whole screen throb.
    animation->animator = parts.object->Parent()->AddComponent<Animator>(Authored<WidgetAssets>().buttonMotion);
    animation->shine = AddSweep<Shine>(parts);
    animation->loop = true;
}

Ref<IconRV> MakeVideoIcon(const Ref<Image>& image) {
    const auto icon = image->Owner().AddComponent<IconRV>();
    icon->image = image;
    // The sprite already on the image is kept here beside the spinner, so the image must have its
    // video sprite before this call.
    icon->rvSprite = image->sprite;
    icon->loadingSprite = Authored<RewardArt>().spinner;
    icon->genericAnimation = AddEased(image->Owner(), Authored<WidgetAssets>().spin);
    return icon;
}

void AddBackdrop(Kit::Parent parent, Color color) {
    const auto backdrop = Kit::AddImage(parent, "Backdrop", nullptr, kWhite);
    // The backdrop takes the touches that miss a button, so they do not reach what lies behind the
    // screen.
    backdrop->raycastTarget = true;
    const auto gradient = backdrop->Owner().AddComponent<GradientEffect>();
    gradient->topColor = color;
    // The image is white so that the gradient alone gives the colour, from the full tone at the
    // top to 70 percent of the way to ink at the bottom.
    gradient->bottomColor = Lerp(color, Theme::kInk, 0.7F);
    AddTurningRays(parent, kWhite.WithAlpha(0.16F), Anchor::Center().Sized(2600));
}

}  // namespace

void AddSteadySweep(const Kit::ButtonParts& parts) {
    // Unlike CallForAttention, this ties the sweep to no handler and adds no throb.
    AddSweep<ButtonPressed>(parts);
}

Ref<ButtonStandard> AddGoButton(Kit::Parent parent, const std::string& name, std::string label, const Anchor& anchor) {
    // The holder takes the place on the screen and the button fills it, which gives the throb an
    // object of its own to scale.
    const auto holder = Kit::AddNode(parent, name + " Holder", anchor);
    const Kit::ButtonParts parts = Kit::AddButton(holder, name, {std::move(label), Anchor::Fill(), Theme::kGo});
    const auto handler = AddHandler(parts);
    CallForAttention(parts, handler);
    return handler;
}

Ref<ButtonRV> AddOfferButton(Kit::Parent parent, std::string label, const Anchor& anchor, RewardedVideoType type) {
    const auto holder = Kit::AddNode(parent, "Video Holder", anchor);
    const Kit::ButtonParts parts = Kit::AddVideoButton(holder, "Video", std::move(label), Anchor::Fill());
    parts.button->disabledTint = Color::Hex(0xB4B4C8);
    // The handler is a ButtonRV here, because both the video type and the visual below need one.
    const auto handler = AddHandler<ButtonRV>(parts);
    handler->rewardedVideoType = type;
    CallForAttention(parts, handler);

    const auto visual = parts.object->AddComponent<ButtonRVVisual>();
    visual->rvButton = handler;
    visual->rvIcon = MakeVideoIcon(parts.icon);
    return handler;
}

Ref<ButtonStandard> AddRefusal(Kit::Parent parent, const Anchor& anchor) {
    return AddHandler(Kit::AddTextButton(parent, "NoThanks", "No thanks", anchor));
}

void AddButtonGroup(ButtonHub& hub, std::string_view name, std::vector<Ref<ButtonHandler>> buttons) {
    hub.states.push_back({std::string(name), std::move(buttons)});
    // A new group starts hidden, so its buttons stay out of sight until the hub is told to show
    // that group.
    hub.states.back().SetShown(false);
}

Anchor ModuleButtonPlace() {
    return Anchor::Center(0, -610).Sized(640, 170);
}

Anchor ModuleRefusalPlace() {
    // The offer button ends at -695, half its height of 170 below -610, which leaves 80 down to
    // the middle of this one.
    return Anchor::Center(0, -775);
}

Ref<ButtonStandard> DressModule(const Ref<RVModule>& module, std::string title, std::string offer,
                                RewardedVideoType type, Color backdrop) {
    SceneObject& screen = module->Owner();
    // The backdrop goes in first, so that the banner and the buttons are drawn over it.
    AddBackdrop(screen, backdrop);
    Kit::AddBanner(screen, "Banner", std::move(title), Anchor::Center(0, 710).Sized(800, 150));

    const auto video = AddOfferButton(screen, std::move(offer), ModuleButtonPlace(), type);
    // The end of a video leads to the same call in every module. What a refusal does differs, so
    // that button is returned for the caller to wire.
    video->OnRVEnded.Add(module, &RVModule::RVCompleted);
    const auto refusal = AddRefusal(screen, ModuleRefusalPlace());
    // The module has no hub before this line, so callers may connect to buttonHub only after
    // DressModule has returned.
    module->buttonHub = screen.AddComponent<ButtonHub>();
    AddButtonGroup(*module->buttonHub, RVModule::kOfferButtons, {video, refusal});
    return refusal;
}

Ref<Image> AddTurningRays(Kit::Parent parent, Color color, const Anchor& anchor) {
    const auto rays = Kit::AddImage(parent, "Rays", Kit::Shapes().rays, color, anchor);
    rays->Owner().AddComponent<Animator>(Authored<WidgetAssets>().raysMotion);
    return rays;
}

Ref<ParticleSystem> AddStarBurst(Kit::Parent parent, const Anchor& anchor) {
    const auto stars = Kit::AddNode(parent, "Stars", anchor)->AddComponent<ParticleSystem>();
    stars->mesh = Authored<WidgetAssets>().star;
    stars->material = Authored<WidgetAssets>().starMaterial;
    stars->palette = {Theme::kGold, kWhite, Theme::kAccent};
    // One below the coins, so that flying coins pass in front of the stars.
    stars->sortingOrder = ScreenOrder::kCoins - 1;
    // Nothing is emitted until someone calls Restart, as the free chest does on its "Opened"
    // signal.
    stars->playsOnEnable = false;
    stars->bursts = {{0, 40}};
    stars->speed = {900, 1900};
    stars->drag = 2.5F;
    stars->size = {45, 85};
    stars->spin = {90, 300};
    stars->lifetime = {0.8F, 1.3F};
    // Stars keep their full size for the first 0.6 of their life and then shrink to nothing.
    stars->sizeOverLife = {{0.6F, 1}, {1, 0}};
    return stars;
}

// All pieces fill the same square, and the box comes last so that it covers the lower edge of
// either lid. The light reaches a tenth of the side beyond the square, which is 76 for a chest of
// 760.
void AddChestPicture(Kit::Parent parent, float side) {
    const auto& art = Authored<RewardArt>();
    const auto body = Kit::AddNode(parent, "Body", Anchor::Center().Sized(side));
    Kit::AddImage(body, "Lid", art.chestLid, kWhite);
    const auto open = Kit::AddImage(body, "Open Lid", art.chestOpenLid, kWhite);
    Kit::AddImage(open->Owner(), "Light", Kit::Shapes().glow, Theme::kGold, Anchor::Fill(-0.1F * side));
    open->Owner().SetActive(false);
    Kit::AddImage(body, "Box", art.chestBox, kWhite);
}

void ShakeChest(AnimationClip& clip, float degrees) {
    clip.Turn("Body", [degrees](float progress) {
        // The first sine makes three full swings, and the second fades them in and out, so the
        // clip starts and ends upright. With 4 degrees, a quarter of the way in gives -1 times
        // 0.71, or about -2.8 degrees.
        return kForward * degrees * std::sin(progress * 6 * kPi) * std::sin(progress * kPi);
    });
}

void OpenLid(AnimationClip& clip, float progress) {
    // Both lids are set on every update, so exactly one shows whichever clip ran before. At the
    // given progress itself the lid already counts as open.
    clip.Drive("Body", [progress](SceneObject& body, float now) {
        body.Find("Lid")->SetActive(now < progress);
        body.Find("Open Lid")->SetActive(now >= progress);
    });
}

Ref<ItemClaimer> AddItemClaimer(Kit::Parent parent) {
    const auto claimer = Kit::AddNode(parent, "Item Claimer")->AddComponent<ItemClaimer>();
    // The claimer sits outside the node that is switched off below, so hiding the visuals leaves
    // the component itself active.
    const auto visuals = Kit::AddNode(claimer->Owner(), "Visuals");
    claimer->visuals = visuals;
    Kit::AddDim(visuals)->color.a = 0.94F;
    AddTurningRays(visuals, Theme::kGold, Anchor::Center(0, 60).Sized(1400));
    Kit::AddImage(visuals, "Glow", Kit::Shapes().glow, kWhite, Anchor::Center(0, 60).Sized(1000));
    claimer->image = Kit::AddIcon(visuals, "Item", nullptr, Anchor::Center(0, 60).Sized(640));
    const auto banner = Kit::AddBanner(visuals, "Banner", "NEW SKIN!", Anchor::Center(0, 560));
    // Only the item and the banner pop; the rays and the glow behind them keep their size. The
    // image must be assigned before this loop reads it.
    for (const Ref<SceneObject>& popping : {Ref(claimer->image->Owner()), banner.object}) {
        claimer->animations.push_back(AddEased(*popping, Authored<WidgetAssets>().pop));
    }
    // Moved up by 130, the button lies at -480, since there is no refusal below it here.
    claimer->claimButton = AddGoButton(visuals, "Claim", "CLAIM", ModuleButtonPlace().Moved(0, 130));
    visuals->SetActive(false);
    return claimer;
}

}  // namespace Zelmor
