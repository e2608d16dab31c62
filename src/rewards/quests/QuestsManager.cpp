/*
 * Keeps the player's quests from load to claim. OnCreated publishes the manager as Instance, moves
 * an old save and loads the quests, binding each to its Data, which later methods dereference
 * without a test. Race events reach TriggerEvent, through Feed from the static methods or
 * directly, and move the quests of that type; some values gather in counters that OnGameStart
 * clears and OnGameEnded feeds. Claim and Skip meet in Replace, which pays, draws and saves.
 * Progress is stored only by Save, so what is fed between two saves lives in memory until the
 * second.
 */
#include "rewards/quests/QuestsManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/ab_tests/ABTestHandlerInterface.h"
#include "framework/services/TXAnalytics.h"
#include "framework/storage/BinaryPrefs.h"
#include "framework/values/GlobalPlayerPrefs.h"
#include "rewards/quests/QuestsView.h"

namespace Zelmor {
namespace {

constexpr std::pair<std::string_view, QuestType> kTakenItems[] = {
    {"log", QuestType::GrabXLogs},
    {"booster", QuestType::TakeXBoosters},
    {"toboggan", QuestType::TakeXToboggans},
    {"pipe", QuestType::TakeXPipes},
};
constexpr int kMostDraws = 7;

// The parameter is unsigned because std::tolower is undefined for most negative values, which a
// plain char may hold.
char LowerCase(unsigned char letter) {
    return static_cast<char>(std::tolower(letter));
}

// A base of 25 at upgrade level 3 gives 1.3 * 25 = 32.5, and step 5 makes that floor(6.5) * 5 =
// 30. A positive amount below the step gives 0.
int RoundDownTo(float amount, int step) {
    return step * static_cast<int>(std::floor(amount / static_cast<float>(step)));
}

}  // namespace

bool QuestsManager::QuestsAreOn() {
    return *ABTestHandlerInterface::isInit && *ABTestHandlerInterface::QUESTS;
}

void QuestsManager::Feed(QuestType type, float value) {
    if (Instance) Instance->TriggerEvent(type, value);
}

void QuestsManager::OnTakingSomething(std::string_view item) {
    for (const auto& [name, type] : kTakenItems) {
        if (std::ranges::equal(item, name, {}, LowerCase)) Feed(type, 1);
    }
}

void QuestsManager::CarryXLogs(int logNum) {
    // Keeps the level's highest count, which OnGameEnded feeds once: reports of 3, 7 and 5 feed 7.
    if (Instance) Instance->_carryLogsInLevel = std::max(Instance->_carryLogsInLevel, logNum);
}

void QuestsManager::DropXLogs(int dropNum) {
    Feed(QuestType::DropXLogs, static_cast<float>(dropNum));
}

void QuestsManager::MakeXLadders(int ladderHeight) {
    if (!Instance) return;
    Feed(QuestType::MakeXLadders, 1);
    ++Instance->_laddersInLevel;
    Feed(QuestType::MakeLadderXHeight, static_cast<float>(ladderHeight));
}

void QuestsManager::ReachXStairs(int stairNum) {
    if (!Instance) return;
    // All three types get the same stair number; each quest's ObjectiveType decides whether it is
    // added up or must match or reach the target.
    for (const QuestType type : {QuestType::ClimbXStairs, QuestType::ReachSpecificStair, QuestType::ReachXStairs}) {
        Feed(type, static_cast<float>(stairNum));
    }
    Instance->Save();
}

void QuestsManager::WinWithoutLogs() {
    Feed(QuestType::WinWithoutLogs, 1);
}

void QuestsManager::OnRankChanged(int rank) {
    if (!Instance || !QuestsAreOn()) return;
    // A comeback needs an earlier report of rank 2 or worse in this level: ranks 1, 2, 1 feed one.
    // The counter is not cleared by it, so OnGameEnded can still read it.
    if (rank == 1 && Instance->_twicePositionTime > 0) Feed(QuestType::ComeBackXTime, 1);
    if (rank > 1) ++Instance->_twicePositionTime;
}

void QuestsManager::OnChronoGameEnded(bool /*success*/) {
    if (!Instance || !QuestsAreOn()) return;
    Feed(QuestType::EndXTime, 1);
    Feed(QuestType::PlayXMinutes, Instance->MinutesPlayed());
    Instance->Save();
}

void QuestsManager::ClaimGlobalQuest() {
    if (!Instance) return;
    QuestsView::ShowReward(Instance->GlobalQuestRealPrice());
    Instance->_currentSave.GlobalQuestProgress = 0;
    Instance->Save();
}

void QuestsManager::OnCreated() {
    // The manager goes only once the tests are initialised with the flag off. Before that it
    // stays, and QuestsAreOn holds back the methods that ask it.
    if (*ABTestHandlerInterface::isInit && !*ABTestHandlerInterface::QUESTS) {
        Destroy(Owner());
        return;
    }
    Instance = this;
    MoveOldSave();
    LoadQuests();
}

void QuestsManager::OnDestroy() {
    // A manager that is not the current Instance, such as one turned away in OnCreated, must not
    // clear it.
    if (Instance == this) Instance = nullptr;
}

void QuestsManager::MoveOldSave() const {
    const std::string old = BinaryPrefs::GetString(QUEST_SAVE_OLD_TAG);
    if (old.empty()) return;
    // Written before the old key is deleted, so that the text is at no point missing from both.
    BinaryPrefs::SetString(QUEST_SAVE_NEW_TAG, old);
    BinaryPrefs::DeleteKey(QUEST_SAVE_OLD_TAG);
}

void QuestsManager::LoadQuests() {
    const std::string text = BinaryPrefs::GetString(QUEST_SAVE_NEW_TAG);
    std::optional<QuestsSave> loaded = text.empty() ? QuestsSave() : QuestsSave::FromJson(text);
    if (!loaded) {
        Log::Warning("The quests' save cannot be read, so the quests start afresh: {}", text);
        loaded = QuestsSave();
    }
    _currentSave = std::move(*loaded);
    if (!Config) return;
    std::vector<QuestState>& quests = _currentSave.CurrentQuests;
    std::erase_if(quests, [this](QuestState& quest) {
        // A save may hold a place that the catalogue lacks. Such a quest is dropped here, before
        // anything can index with it, and the loop below refills its slot.
        if (quest.DataIndex < 0 || quest.DataIndex >= Count(Config->Quests)) return true;
        quest.Data = Config->Quests[quest.DataIndex];
        return false;
    });
    // The quests at the front go first: with 5 saved and a QuestQuantity of 3, extra is 2 and the
    // last three stay.
    const auto extra = std::max(0, Count(quests) - Config->QuestQuantity);
    quests.erase(quests.begin(), quests.begin() + extra);
    if (Config->Quests.empty()) return;  // there is nothing to draw
    while (Count(quests) < Config->QuestQuantity) quests.push_back(GetNextQuest());
}

// The first draws walk the catalogue in order: with 10 quests, draws 0 to 9 take places 0 to 9.
// Later ones are random and are repeated while an active quest has the same type. The seventh is
// taken whatever its type, so a catalogue with few types cannot loop for ever. During Replace the
// outgoing quest still sits in its slot and counts as active.
QuestState QuestsManager::GetNextQuest() {
    const int drawn = _currentSave.CurrentQuestIndex++;
    const int count = Count(Config->Quests);
    int index = drawn;
    if (drawn >= count) {
        const auto isActive = [this](int candidate) {
            return std::ranges::any_of(_currentSave.CurrentQuests, [&](const QuestState& quest) {
                return quest.Data->Type == Config->Quests[candidate]->Type;
            });
        };
        int draws = 0;
        do index = Random::Int(0, count);
        while (++draws < kMostDraws && isActive(index));
    }
    return {Config->Quests[index], index, 0};
}

void QuestsManager::Claim(int index) {
    if (index < 0 || index >= Count(_currentSave.CurrentQuests)) return;
    if (!_currentSave.CurrentQuests[index].IsCompleted()) return;
    Replace(index);
}

void QuestsManager::Skip(int index) {
    if (index < 0 || index >= Count(_currentSave.CurrentQuests)) return;
    Replace(index);
}

void QuestsManager::Replace(int index) {
    // The price comes from the outgoing quest, so this must run before its slot is overwritten.
    QuestsView::ShowReward(QuestRealPrice(*_currentSave.CurrentQuests[index].Data));
    _currentSave.CurrentQuests[index] = GetNextQuest();
    ++_currentSave.GlobalQuestProgress;
    Save();
}

float QuestsManager::Multiplier() const {
    const int level = OfflineEarningsLevel ? OfflineEarningsLevel->value() : 0;
    return static_cast<float>(level) / 10.0F + 1;
}

int QuestsManager::QuestRealPrice(const QuestData& quest) const {
    return RoundDownTo(Multiplier() * static_cast<float>(FirstAmount(quest.Reward)), 5);
}

int QuestsManager::GlobalQuestRealPrice() const {
    return Config ? RoundDownTo(Multiplier() * static_cast<float>(FirstAmount(Config->GlobalQuestReward)), 10) : 0;
}

bool QuestsManager::HasQuestToClaim() const {
    return std::ranges::any_of(_currentSave.CurrentQuests, &QuestState::IsCompleted);
}

void QuestsManager::TriggerEvent(QuestType type, float value) {
    fed.Invoke(type, value);
    for (QuestState& quest : _currentSave.CurrentQuests) {
        const QuestData& data = *quest.Data;
        if (data.Type != type) continue;
        // Exceed and Equal store the value itself, so one fitting feed completes the quest and any
        // other leaves it unchanged: with a target of 5, Exceed ignores 4 and stores 7.
        switch (data.ObjectiveType) {
            case ObjectiveType::Exceed:
                if (value >= data.ObjectiveParameter) quest.Progress = value;
                break;
            case ObjectiveType::Equal:
                if (value == data.ObjectiveParameter) quest.Progress = value;
                break;
            default:
                quest.Progress += value;
        }
    }
}

void QuestsManager::TriggerEventWithSecondaryParameter(QuestType type, float parameter, float secondaryParameter) {
    for (QuestState& quest : _currentSave.CurrentQuests) {
        // The quest's second value must be strictly below the one given. The first is added
        // whatever the ObjectiveType, and fed is not raised.
        if (quest.Data->Type == type && quest.Data->SecondaryParameter < secondaryParameter)
            quest.Progress += parameter;
    }
}

float QuestsManager::MinutesPlayed() const {
    return static_cast<float>((Time::Now() - _initialTime) / 60);
}

void QuestsManager::OnGameStart() {
    if (!QuestsAreOn()) return;
    _initialTime = Time::Now();
    _twicePositionTime = _carryLogsInLevel = _laddersInLevel = 0;
    TXAnalytics::TrackCustomEvent("StartWithQuestsToClaim", {}, "custom");
}

void QuestsManager::OnGameEnded(int /*level*/, bool win, int /*score*/) {
    if (!QuestsAreOn()) return;
    TriggerEvent(QuestType::EndXTime, 1);
    if (win) {
        TriggerEvent(QuestType::WinXlevels, 1);
        TriggerEvent(QuestType::WinXTime, 1);
        // One report of rank 2 or worse still counts as staying first; a second does not.
        if (_twicePositionTime <= 1) TriggerEvent(QuestType::StayFirstXTime, 1);
    } else {
        TriggerEvent(QuestType::LoseXTimes, 1);
    }
    TriggerEvent(QuestType::PlayXMinutes, MinutesPlayed());
    TriggerEvent(QuestType::CarryXLogs, static_cast<float>(_carryLogsInLevel));
    TriggerEvent(QuestType::MakeXLaddersInLevel, static_cast<float>(_laddersInLevel));
    Save();
}

void QuestsManager::OnGameOver(const std::string& why) {
    if (why == "killed") TriggerEvent(QuestType::DieXTimes, 1);
}

void QuestsManager::OnCollectCoin() {
    // Coins are not saved one by one; the next Save, at the latest in OnGameEnded for a level that
    // ends there, stores their progress.
    if (QuestsAreOn()) TriggerEvent(QuestType::GrabXCoins, 1);
}

void QuestsManager::Save() const {
    // A failure is logged and goes no further, so play continues with the quests in memory and the
    // next Save tries again.
    try {
        BinaryPrefs::SetString(QUEST_SAVE_NEW_TAG, _currentSave.ToJson());
    } catch (const std::exception& failure) {
        Log::Error("Something went wrong in Quest saving {}", failure.what());
    }
}

}  // namespace Zelmor
