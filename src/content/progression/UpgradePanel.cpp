/*
 * Builds an upgrade panel with a row of tabs above one shared area for description, level and
 * price. TabConfigs turns each TabSpec into a config, and AddTab makes a button from each pair.
 * The view then receives the buttons, the texts and the channels for purchases, coins and the
 * tutorial hand. The panel is assembled while inactive and switched on at the end, when its
 * references are complete.
 */
#include "content/Authored.h"
#include "content/Create.h"
#include "content/Listen.h"
#include "content/coins/CoinChannels.h"
#include "content/kit/Buttons.h"
#include "content/kit/Containers.h"
#include "content/kit/KitArt.h"
#include "content/progression/Progression.h"
#include "content/progression/ProgressionChannels.h"
#include "content/race/RaceValues.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GraphicEffects.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Emoji.h"
#include "framework/values/GlobalPlayerPrefs.h"
#include "rewards/upgrades/IncrementalPanelView.h"
#include "ui/tutorials/ButtonUpgradeTuto.h"

namespace Zelmor {
namespace {

// The two flags default to false, so a spec names them only where they matter: Income leaves both
// out, and Magnet sets only soon.
struct TabSpec {
    std::string name;
    Color color;
    std::string emoji;
    bool soon = false;
    bool curved = false;
};

// Builds the asset names from the tab's name: "Power" gives "Upgrade Tabs/Power/Config" and the
// level key "Saved/Upgrade Tab Power". Changing a name in specs therefore changes the stored key
// as well, and players would lose the saved level.
Ref<IncrementalPanelConfig> MakeConfig(const TabSpec& spec) {
    const std::string folder = "Upgrade Tabs/" + spec.name + "/";
    const auto config = Resources::Create<IncrementalPanelConfig>(folder + "Config");
    Create(config->NAME, folder + "Name").Set(spec.name);
    // Only a curved tab gets a curve. It rises evenly from 0 at 0 to 1 at 20, so an input of 10
    // gives 0.5.
    if (spec.curved) Create(config->animCurved, folder + "Curve", AnimationCurve::Linear({{0, 0}, {20, 1}}));
    Create(config->level, "Saved/Upgrade Tab " + spec.name);  // the stored key: never rename it
    Create(config->VALUE_TO_USE, folder + "Value");
    config->AVAILABLE_SOON = spec.soon;
    return config;
}

struct TabConfigs {
    std::vector<TabSpec> specs{{"Power", Theme::kPlain, "💪", false, true},
                               {"Income", Theme::kGold, "💰"},
                               {"Magnet", Theme::kAccent, "🧲", true}};
    // Must stay below specs. Members are initialised in the order of their declaration, and this
    // initialiser reads specs through this.
    std::vector<Ref<IncrementalPanelConfig>> configs = [this] {
        std::vector<Ref<IncrementalPanelConfig>> made;
        for (const TabSpec& spec : specs) made.push_back(MakeConfig(spec));
        return made;
    }();
};

Ref<IncrementalPanelButton> AddTab(Kit::Parent row, const TabSpec& spec, const Ref<IncrementalPanelConfig>& config) {
    const auto object = Kit::AddNode(row, "Tab " + spec.name, Anchor::Center().Sized(260, 150));
    object->AddComponent<CanvasGroup>();
    const auto tab = object->AddComponent<IncrementalPanelButton>();
    tab->Config = config;
    const Kit::ButtonParts parts = Kit::AddButton(
        object, spec.name, {.anchor = Anchor::Fill(), .color = spec.color, .icon = EmojiSprite(spec.emoji)});
    tab->Button = parts.button;
    tab->BG = parts.face;
    tab->BGOutline = parts.outline;
    parts.button->onClick.Add(tab, &IncrementalPanelButton::OnButtonClicked);
    // The label is made for every tab, whatever spec.soon says. The choice travels in the config
    // as AVAILABLE_SOON.
    tab->soonGO =
        Kit::AddLabel(object, "Soon", {"SOON", Anchor::Bottom(20).Sized(260, 50), Theme::kSmallText})->Owner();
    return tab;
}

}  // namespace

Ref<IncrementalPanelView> AddIncrementalPanel(Kit::Parent parent, const Anchor& anchor) {
    const auto object = Kit::AddNode(parent, "Upgrade Panel", anchor);
    object->SetActive(false);
    const auto view = object->AddComponent<IncrementalPanelView>();
    view->panelBack = Kit::AddImage(object, "Back", Kit::Shapes().rounded, Theme::kCard, Anchor::Fill());
    const Ref<SceneObject> row = Kit::AddRow(object, "Tabs", Anchor::Top(110).Sized(880, 170), 20)->Owner();
    const auto& tabs = Authored<TabConfigs>();
    // specs and configs are paired by index. That holds because configs is filled by one pass over
    // specs, in the same order.
    for (std::size_t index = 0; index < tabs.specs.size(); ++index) {
        view->Buttons.push_back(AddTab(row, tabs.specs[index], tabs.configs[index]));
    }
    // Ties Magnet (index 2) to Power (index 0) by position. Reordering specs would tie other tabs
    // together, and with fewer than three tabs the index would be out of range.
    view->Buttons[2]->upgradableIfUnlocked = view->Buttons[0];
    view->_selectedButtonLine =
        Kit::AddImage(object, "Line", Kit::Shapes().pill, kWhite, Anchor::Top(235).Sized(800, 14));
    view->_selectedButtonOutline = view->_selectedButtonLine->Owner().AddComponent<Shadow>();
    view->backLevelPanel = Kit::AddImage(object, "Level Back", Kit::Shapes().rounded, Theme::kWell,
                                         Anchor::Center(0, -40).Sized(800, 200));
    view->_descText =
        Kit::AddLabel(view->backLevelPanel->Owner(), "Desc", {"", Anchor::Top(55).Sized(700, 80), Theme::kBodyText});
    view->_textLevel = Kit::AddLabel(view->backLevelPanel->Owner(), "Level",
                                     {"", Anchor::Bottom(50).Sized(700, 70), Theme::kSmallText});

    // The coin button and the video button use the same place because one replaces the other. Both
    // call OnClicked, so the view has to know from its own state which kind of purchase is meant.
    const Anchor place = Anchor::Bottom(120).Sized(520, 150);
    const Kit::ButtonParts buy = Kit::AddButton(
        object, "Buy Upgrade", {.label = "0000", .anchor = place, .color = Theme::kGo, .icon = Kit::Icons().coin});
    view->_buyButton = buy.button;
    view->_textPrice = buy.label;
    buy.button->onClick.Add(view, &IncrementalPanelView::OnClicked);
    const Kit::ButtonParts video = Kit::AddVideoButton(object, "Upgrade For Video", "FREE", place);
    view->_rvButton = video.button;
    video.button->onClick.Add(view, &IncrementalPanelView::OnClicked);

    // The hand is a child of the buy button, so it moves and disappears with it. It starts hidden.
    const auto hand = Kit::AddNode(buy.object, "Hand", Anchor::BottomRight(20, 0).Sized(170));
    Kit::AddIcon(hand, "Finger", EmojiSprite("👆"), Anchor::Fill());
    view->_buttonUpgradeTuto = hand->AddComponent<ButtonUpgradeTuto>();
    hand->SetActive(false);

    const auto& upgrades = Authored<ProgressionChannels>();
    view->_onUpgradeCompetence = Authored<RaceValues>().upgradeBought;
    view->_onShowHandTutoUpgrade = upgrades.showUpgradeHand;
    view->_onHideHandTutoUpgrade = upgrades.hideUpgradeHand;
    // The view holds this channel and also listens to it, so a total that it raises itself comes
    // back through OnTotalCoinsUpdated.
    view->_onUpdateCoinEvent = Authored<CoinChannels>().coinTotalUpdated;
    Listen(object, Authored<CoinChannels>().coinTotalUpdated).Add(view, &IncrementalPanelView::OnTotalCoinsUpdated);
    object->SetActive(true);
    return view;
}

}  // namespace Zelmor
