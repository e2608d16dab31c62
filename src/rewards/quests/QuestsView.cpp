/*
 * Shows the quests and pays their rewards. QuestsButton opens the screen; Open builds the rows and
 * the global steps once, then refreshes them. A row passes its index to the manager's Claim or
 * Skip, the manager pays back through the static ShowReward, and the row then has the view
 * refreshed, as nothing here listens for changes. The quests' state lives in QuestsManager, whose
 * Instance can be null, hence the tests before it is used.
 */
#include "rewards/quests/QuestsView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "framework/ab_tests/ABTestHandlerInterface.h"
#include "framework/services/OfferAnalytics.h"
#include "framework/services/TXAnalytics.h"
#include "framework/services/TXLocalizationManager.h"
#include "framework/services/TXQuennet.h"
#include "items/currencies/CurrencyManager.h"
#include "items/currencies/PendingCredit.h"
#include "publisher/Publisher.h"
#include "rewards/coins/RewardManager.h"
#include "rewards/quests/QuestsManager.h"

namespace Zelmor {
namespace {

constexpr float kCreditDelay = 1.5F;  // real seconds, as the coins fly

std::string Describe(const QuestData& quest) {
    const std::string text = TXLocalizationManager::Translate(quest.LongText);
    // A target of 1 returns the text unformatted, so it needs no placeholder. Otherwise
    // fmt::runtime is required, because a translated format is not known at compile time.
    if (quest.ObjectiveParameter == 1) return text;
    return fmt::format(fmt::runtime(text), quest.ObjectiveParameter);
}

}  // namespace

// QuestsView::Refresh calls this after finding a manager, so Instance is used without a test. The
// index is kept for the clicks and must match the quest's slot in the save.
void QuestUIElement::Refresh(int index, const QuestState& state) {
    _index = index;
    const QuestData& data = *state.Data;
    const bool complete = state.IsCompleted();
    DefaultDock->SetActive(!complete);
    ClaimDock->SetActive(complete);
    // Progress can pass the target: 12 of 10 gives 1.2, which is cut to 1.
    ProgressFiller->SetFillAmount(std::min(state.Progress / data.ObjectiveParameter, 1.0F));
    Desc->SetText(Describe(data));
    RewardQuantity->SetText(std::to_string(QuestsManager::Instance->QuestRealPrice(data)));
}

void QuestUIElement::OnClaimClicked() const {
    if (!QuestsManager::Instance) return;
    QuestsManager::Instance->Claim(_index);
    if (const auto view = QuestsView::Instance()) view->Refresh();
}

void QuestUIElement::OnSkipClicked() {
    if (!Publisher::IsRewardedVideoAvailable()) return;
    TXQuennet::ShowRewardedVideo(Bind(this, &QuestUIElement::OnRVDone), "QuestSkip");
}

void QuestUIElement::OnRVDone(bool success) const {
    // The manager is tested here because it may have gone while the video played. Without success
    // the quest stays as it is.
    if (!success || !QuestsManager::Instance) return;
    OfferAnalytics::VideoWatched("QuestSkip");
    QuestsManager::Instance->Skip(_index);
    if (const auto view = QuestsView::Instance()) view->Refresh();
}

void QuestsView::ShowReward(int amount) {
    const auto manager = CurrencyManager::Instance();
    // Prices are rounded down and can come to 0, in which case there is nothing to credit or to
    // fly.
    if (!manager || amount <= 0) return;
    const auto view = Instance();
    if (!view) {
        manager->AddToMainCurrency(amount);
        return;
    }
    PendingCredit::After(kCreditDelay, manager->MainCurrency(), amount);
    RewardManager::FlyForShow(view->CoinParent, view->CoinDestination, amount);
}

void QuestsView::StartStep() {
    m_Group->Owner().SetActive(static_cast<bool>(QuestsManager::Instance));
}

void QuestsView::Open() {
    const auto manager = QuestsManager::Instance;
    if (!manager) {
        m_Group->Owner().SetActive(false);
        return;
    }
    const QuestsConfig& config = *manager->Config;
    GlobalQuestDesc->SetText(fmt::format(fmt::runtime(TXLocalizationManager::Translate(config.GlobalQuestText)),
                                         config.GlobalQuestQuantity));
    GlobalQuestReward->SetText(std::to_string(manager->GlobalQuestRealPrice()));
    // Rows are made once, as many as there are quests at the first opening; later openings only
    // refill them.
    if (uiElements.empty()) Build();
    Refresh();
    Show();
}

// Relies on Open having tested the manager, since Instance is dereferenced at once.
void QuestsView::Build() {
    const QuestsManager& manager = *QuestsManager::Instance;
    for (std::size_t index = 0; index < manager.CurrentSave().CurrentQuests.size(); ++index) {
        uiElements.push_back(Instantiate(QuestUIElementTemplate, {.parent = QuestsParent}));
    }
    for (int step = 0; step < manager.Config->GlobalQuestQuantity; ++step) {
        const auto toggle = Instantiate(DefaultGlobalQuestToggle, {.parent = GlobalQuestToggleParent});
        toggle->Owner().SetActive(true);
        _globalQuestElements.push_back(toggle);
    }
}

void QuestsView::Refresh() {
    const auto manager = QuestsManager::Instance;
    if (!manager) return;
    const QuestsSave& save = manager->CurrentSave();
    // The save may hold more or fewer quests than the rows built earlier; the smaller count keeps
    // both lists in range.
    const std::size_t rows = std::min(uiElements.size(), save.CurrentQuests.size());
    for (std::size_t index = 0; index < rows; ++index) {
        uiElements[index]->Refresh(static_cast<int>(index), save.CurrentQuests[index]);
    }
    for (int step = 0; step < Count(_globalQuestElements); ++step) {
        // With a progress of 2 out of 5, steps 0 and 1 get DoneSprite and the other three
        // UndoneSprite.
        _globalQuestElements[step]->sprite = step < save.GlobalQuestProgress ? DoneSprite : UndoneSprite;
    }
    const bool full = save.GlobalQuestProgress >= manager->Config->GlobalQuestQuantity;
    GlobalQuestClaimDock->SetActive(full);
    GlobalQuestDefaultDock->SetActive(!full);
}

void QuestsView::ClaimGlobalReward() {
    QuestsManager::ClaimGlobalQuest();
    Refresh();
}

void QuestsView::ValidateQuests() const {
    const auto manager = QuestsManager::Instance;
    if (!manager) return;
    for (const QuestState& quest : manager->CurrentSave().CurrentQuests) {
        // The second 100 lets through only quests whose SecondaryParameter is below 100. Each call
        // moves all quests of the type, so two active quests of one type move by 200 each.
        manager->TriggerEventWithSecondaryParameter(quest.Data->Type, 100, 100);
    }
}

bool QuestsButton::HasQuests() {
    // Stricter than the manager's own test at creation: flags that are not yet initialised also
    // count as no quests.
    return QuestsManager::Instance && *ABTestHandlerInterface::isInit && *ABTestHandlerInterface::QUESTS;
}

void QuestsButton::OnCreated() {
    Notification->SetActive(false);
    if (!HasQuests()) HideButton();
}

void QuestsButton::OnEnable() {
    HideUnlessQuests();
}

void QuestsButton::HideUnlessQuests() {
    if (!HasQuests()) HideButton();
}

void QuestsButton::DisplayQuests() const {
    TXAnalytics::TrackCustomEvent("OpenQuests", {}, "custom");
    OfferAnalytics::ModuleOpened("Quests");
    OfferAnalytics::VideoOffered("QuestSkip");
    Notification->SetActive(false);
    if (const auto view = QuestsView::Instance()) view->Open();
}

void QuestsButton::ShowButton() {
    if (!HasQuests() || gameHasStarted->value) {
        HideButton();
        return;
    }
    Owner().SetActive(true);
    // Instance needs no test here, as HasQuests has already found it set.
    Notification->SetActive(QuestsManager::Instance->HasQuestToClaim());
    DOEnableCanvas();
}

void QuestsButton::HideButton() const {
    // Only the canvas goes off and the object stays active, whereas OnABTesstInitialized switches
    // off the whole object.
    canvas->SetEnabled(false);
}

void QuestsButton::DOEnableCanvas() const {
    canvas->SetEnabled(true);
}

void QuestsButton::OnABTesstInitialized() {
    if (!*ABTestHandlerInterface::QUESTS) Owner().SetActive(false);
}

}  // namespace Zelmor
