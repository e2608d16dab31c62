/*
 * Builds the free chest's screen on the wrapper's canvas and returns its module. The shared
 * dressing comes first, because it makes the button hub that the refusal is then wired to. The
 * chest picture follows, with an animator whose clip signals drive the haptics, the star burst and
 * the module's end-of-animation callback. A listener finally ties the tap area and the winnings
 * label to the module states they belong to.
 */
#include "content/Authored.h"
#include "content/rewards/ModuleScreens.h"
#include "content/rewards/RewardPacks.h"
#include "content/rewards/RewardWidgets.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "rewards/buttons/ButtonHub.h"
#include "rewards/free_chest/FreeChest.h"
#include "rewards/modules/RVWrapper.h"

namespace Zelmor {
namespace {

constexpr float kChestSide = 760;

// Key and signal times are fractions of their clip: "Landed" at 0.6 of a 0.5 second clip comes
// after 0.3 seconds, just as the body is at its largest.
AnimatorControllerPtr MakeMotion() {
    auto motion = std::make_shared<AnimatorController>();
    AnimationClip& entry = motion->AddClip("Entry", 0.5F).Signal(0.6F, "Landed");
    entry.Scale("Body", Keys({{0, kZero}, {0.6F, Vector3(1.12F)}, {1, kOne}}));
    // No progress reaches infinity, so this holds the lid shut all through the entry, even if an
    // earlier opening left it open.
    OpenLid(entry, kInfinity);
    ShakeChest(motion->AddClip("Idle", 1.6F, AnimationClip::Wrap::Loop).Signal(0.5F, "Shaken"), 4);

    AnimationClip& open = motion->AddClip("Open", 1).Signal(0.6F, "Opened").Signal(1, "Complete");
    open.Scale("Body", Keys({{0, kOne}, {0.5F, {1.18F, 0.78F, 1}}, {0.7F, {0.92F, 1.18F, 1}}, {1, kOne}}));
    // The lid changes at the same 0.6 as the "Opened" signal, between the squash at 0.5 and the
    // stretch at 0.7. Move them together, or the stars and the haptic part from the picture.
    OpenLid(open, 0.6F);
    motion->AddClip("Delete", 0.6F).Scale("Body", Keys({{0, kOne}, {0.25F, Vector3(1.12F)}, {1, kZero}}));

    motion->AddTransition({.to = "Open", .when = Condition::Trigger("OpenIt")});
    motion->AddTransition({.to = "Delete", .when = Condition::Trigger("Delete")});
    motion->AddTransition({.from = "Entry", .to = "Idle", .waitsForEnd = true});
    return motion;
}

void AddChest(FreeChest& module) {
    const auto model = Kit::AddNode(module.Owner(), "Model", Anchor::Center(0, 90));
    AddChestPicture(model, kChestSide);
    const auto callback = model->AddComponent<ChestCallback>();
    const auto animator = model->AddComponent<Animator>(MakeMotion());
    animator->On("Landed").Add(callback, &ChestCallback::EntryHaptic);
    animator->On("Shaken").Add(callback, &ChestCallback::IdleHaptic);
    animator->On("Opened").Add(callback, &ChestCallback::OpenHaptic);
    // The burst does not play on being enabled, so this signal is what sets it off.
    animator->On("Opened").Add(AddStarBurst(model, Anchor::Center()), &ParticleSystem::Restart);
    animator->On("Complete").Add(callback, &ChestCallback::AnimationComplete);
    module.animator = animator;
    module.animationCallback = callback;
}

/// What the chest has paid, for when the video is on offer.
Ref<SceneObject> AddWinnings(FreeChest& module) {
    const auto label = Kit::AddLabel(module.Owner(), "Winnings", {"", Anchor::Center(0, -385), Theme::kHugeText});
    module.itemCollected.Add([label](int, int, const std::string&, int amount, const std::string&) {
        label->SetText(fmt::format("<sprite name=\"CoinUI\">+{}", amount));
    });
    return label->Owner();
}

Ref<SceneObject> AddOpenControl(const Ref<FreeChest>& module) {
    // A clear image serves as the tap area. It reaches from -750 to 450 in height and so lies over
    // the offer button's place at -610, which is why it is paired with the Idle state below.
    const auto control =
        Kit::AddImage(module->Owner(), "Open", nullptr, kClear, Anchor::Center(0, -150).Sized(900, 1200));
    Kit::AddLabel(control->Owner(), "Label", {"TAP TO OPEN", Anchor::Bottom(140), Theme::kTitleText});
    Kit::MakeButton(control)->onClick.Add(module, &FreeChest::Play);
    return control->Owner();
}

}  // namespace

Ref<RVModule> AddFreeChest(const Ref<RVWrapper>& wrapper) {
    const auto chest = Kit::AddNode(wrapper->canvas, "FreeChest")->AddComponent<FreeChest>();
    chest->data = Authored<RewardPacks>().freeChest;
    const auto refusal =
        DressModule(chest, "FREE CHEST", "GET x3", RewardedVideoType::MultiplyReward, Color::Hex(0x14B8A6));
    refusal->OnClicked.Add(chest, &FreeChest::TurnDownRV);
    refusal->OnClicked.Add(chest->buttonHub, &ButtonHub::Hide);
    AddChest(*chest);

    const auto listener = chest->Owner().AddComponent<RVModuleListener>();
    listener->module = chest;
    listener->displayPairs = {{AddOpenControl(chest), RVModuleState::Idle},
                              {AddWinnings(*chest), RVModuleState::Complete}};
    return chest;
}

}  // namespace Zelmor
