/*
 * Puts together a level's reward features: the wrapper with its three modules, the claim popup,
 * the flying item pictures and the start screen's two buttons. AddRewardModules builds the
 * wrapper's canvas and coin points first, since the modules are created inside that canvas and are
 * then given the same claimer, animation data, source and destination. The buttons are built apart
 * from the wrapper and hold no reference to it here. AddLevelRewards runs the whole sequence for a
 * level.
 */
#include "content/rewards/RewardModules.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/coins/Coins.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Indicators.h"
#include "content/menus/Screens.h"
#include "content/rewards/Keys.h"
#include "content/rewards/RewardArt.h"
#include "content/rewards/RewardPacks.h"
#include "content/rewards/RewardWidgets.h"
#include "framework/animation/CalculationEasing.h"
#include "framework/utilities/Layers.h"
#include "rewards/free_chest/FreeChestButton.h"
#include "rewards/item_rewards/ItemParticlesAnimator.h"
#include "rewards/modules/RVWrapper.h"
#include "rewards/wheel/ButtonWOF.h"

namespace Zelmor {
namespace {

/// Over the popups of the start screen and of a level's end, and under the coin counter.
constexpr int kModulesOrder = ScreenOrder::kPopup + 50;
// One above the modules, so that a claimed item covers the module that paid it.
constexpr int kClaimerOrder = kModulesOrder + 1;

// The index is the enumerator's value plus one, so an Ease with the value 0 becomes 1. The curve
// table behind the index must follow the order of Ease.
ItemAnimationData::Curve Preset(Ease ease) {
    return {.curveTypeIndex = static_cast<int>(ease) + 1};
}

// Shared by every module and by the animator: one set of timings for the burst, and one template
// for the pictures that fly in it.
struct BurstAssets {
    BurstAssets() {
        Create(motion, "Rewards/Item Burst");
        motion->delayAppearing = 0.4F;
        motion->disc = {.radiusMin = 0.4F};
        motion->speedAppearing = Preset(Ease::EaseOutCubic);
        motion->scaleAppearing = Preset(Ease::EaseOutBack);
        motion->endScaleAppearing = kOne;
        motion->delayAfterAppear = 0.15F;
        motion->delayGrouping = 0.5F;
        motion->delayBetweenRewards = 0.05F;
        motion->speedGrouping = motion->scaleGrouping = Preset(Ease::EaseInQuad);
        motion->endScaleGrouping = Vector3(0.6F);

        const auto object = SceneObject::CreateTemplate("Item Picture");
        object->SetLayer(Layers::UI);
        picture = object->AddComponent<ItemParticlesAnimation>();
        // The icon starts without a sprite, because the template is not tied to one prize.
        picture->image = Kit::AddIcon(object, "Icon", nullptr);
    }

    Ref<ItemAnimationData> motion;
    Ref<ItemParticlesAnimation> picture;
};

/// Its pictures move in pixels, so they lie on an overlay.
void AddItemAnimator(Kit::Parent parent) {
    SceneObject& overlay = Kit::AddCanvas(parent, "Item Bursts")->Owner();
    const auto animator = overlay.AddComponent<ItemParticlesAnimator>();
    animator->itemToAnimateTemplate = Authored<BurstAssets>().picture;
    animator->parentSceneObjects = overlay;
}

}  // namespace

Ref<RVWrapper> AddRewardModules() {
    const auto root = SceneObject::Create("Reward Modules");
    const auto wrapper = root->AddComponent<RVWrapper>();
    wrapper->canvas = AddScreen(root, "Modules", kModulesOrder)->Owner();
    // These two points are copied into each module further down, so they must be set before that
    // loop runs.
    wrapper->CoinParent = Kit::AddNode(wrapper->canvas, "Coin Source", Anchor::Center());
    wrapper->CoinDestination = CoinTarget();
    // A braced list is evaluated from left to right, so this is the order in which the modules are
    // created as well as stored.
    wrapper->rvModules = {AddWheel(wrapper), AddChestRoom(wrapper), AddFreeChest(wrapper)};
    // The canvas is hidden only after all three modules have been built in it.
    wrapper->canvas->SetActive(false);

    // Outside the wrapper's canvas, because the daily gift shows its skins in it too.
    const auto claimer = AddItemClaimer(AddScreen(root, "Claim Popup", kClaimerOrder)->Owner());
    // Whatever is in rvModules gets its claimer and burst here. A module created but left out of
    // that list would go without them.
    for (const Ref<RVModule>& module : wrapper->rvModules) {
        module->itemClaimer = claimer;
        module->itemAnimation = Authored<BurstAssets>().motion;
        module->animationSource = wrapper->CoinParent;
        module->animationDestination = wrapper->CoinDestination;
    }
    AddItemAnimator(root);
    return wrapper;
}

Ref<ButtonWOF> AddWheelButton(Kit::Parent parent, const Anchor& anchor) {
    // The component sits on the dock, outside the visible button, and the button calls back into
    // it.
    const auto wheel = Kit::AddNode(parent, "Wheel Dock", anchor)->AddComponent<ButtonWOF>();
    const Kit::ButtonParts parts = Kit::AddRoundButton(
        wheel->Owner(), "Wheel", {.label = "SPIN", .anchor = Anchor::Fill(), .icon = Authored<RewardArt>().wheelIcon});
    Kit::AddBadge(parts.object);
    wheel->gameHasStarted = Authored<SharedValues>().gameHasStarted;
    wheel->m_Button = parts.button;
    // The delay comes from the tuning file, by way of the same RewardPacks that hold the wheel's
    // prizes.
    wheel->m_HoursDelay = Authored<RewardPacks>().hoursBetweenSpins;
    parts.button->onClick.Add(wheel, &ButtonWOF::OnClick);
    return wheel;
}

Ref<FreeChestButton> AddFreeChestButton(Kit::Parent parent, const Anchor& anchor) {
    const auto group = Kit::AddGroup(parent, "Free Chest Dock", anchor);
    const Kit::ButtonParts parts = Kit::AddRoundButton(group->Owner(), "FreeChest", {.anchor = Anchor::Fill()});
    // The chest is a picture of several layers, not a single sprite, so it goes in as a child node
    // where the wheel's button takes an icon.
    AddChestPicture(Kit::AddNode(parts.object, "Icon", Anchor::Center(0, 10)), 110);
    const auto chest = group->Owner().AddComponent<FreeChestButton>();
    chest->gameHasStarted = Authored<SharedValues>().gameHasStarted;
    // The canvas group covers the whole dock, while buttonDock is the round button inside it.
    chest->canvasGroup = group;
    chest->buttonDock = parts.object;
    parts.button->onClick.Add(chest, &FreeChestButton::DisplayChest);
    return chest;
}

void AddLevelRewards() {
    AddKeys();
    AddRewardModules();
    const auto buttons = AddStartScreenLayer({}, "Reward Buttons");
    // Each button takes its own slot of the right column, so another one added here needs a free
    // number.
    AddWheelButton(buttons, RightColumnSlot(1));
    AddFreeChestButton(buttons, RightColumnSlot(2));
}

}  // namespace Zelmor
