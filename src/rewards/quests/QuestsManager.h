#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "rewards/quests/QuestData.h"

namespace Zelmor {

class GlobalPlayerPrefsInt;

/// Holds the active quests and their save, and turns what the player does in a race into progress. Every static feed
/// does nothing while there is no manager.
class QuestsManager : public Component {
public:
    static inline Ref<QuestsManager> Instance;
    /// An older build kept the save under this key; it is moved at start.
    static constexpr std::string_view QUEST_SAVE_OLD_TAG = "Marrowwby:Quest_save";
    static constexpr std::string_view QUEST_SAVE_NEW_TAG = "MarrowbyQuestSave";

    Ref<QuestsConfig> Config;
    /// The rewards grow with the offline-earnings upgrade.
    Ref<GlobalPlayerPrefsInt> OfflineEarningsLevel;
    /// Raised with each value that is fed to the quests of a type.
    Event<QuestType, float> fed;

    /// "log", "booster", "toboggan" or "pipe", in any letter case; anything else is ignored.
    static void OnTakingSomething(std::string_view item);
    static void CarryXLogs(int logNum);
    static void DropXLogs(int dropNum);
    static void MakeXLadders(int ladderHeight);
    /// Saves, as the level's own save has been made by then.
    static void ReachXStairs(int stairNum);
    static void WinWithoutLogs();
    /// 1 when the player takes the lead, 2 or more when they lose it.
    static void OnRankChanged(int rank);
    static void OnChronoGameEnded(bool success);
    static void OnDrawEnded() {}
    static void OnArmBroken() {}
    static void ClaimGlobalQuest();

    void OnCreated() override;
    void OnDestroy() override;

    void OnGameStart();
    void OnGameEnded(int level, bool win, int score);
    void OnGameOver(const std::string& why);
    void OnCollectCoin();

    const QuestsSave& CurrentSave() const { return _currentSave; }
    QuestState GetNextQuest();
    /// Pays a complete quest and draws the next one into its slot.
    void Claim(int index);
    /// The same for a quest skipped for a video, complete or not.
    void Skip(int index);
    int QuestRealPrice(const QuestData& quest) const;
    int GlobalQuestRealPrice() const;
    bool HasQuestToClaim() const;
    void TriggerEvent(QuestType type, float value);
    void TriggerEventWithSecondaryParameter(QuestType type, float parameter, float secondaryParameter);
    void Save() const;

private:
    static bool QuestsAreOn();
    static void Feed(QuestType type, float value);
    void MoveOldSave() const;
    void LoadQuests();
    void Replace(int index);
    float Multiplier() const;
    float MinutesPlayed() const;

    QuestsSave _currentSave;
    double _initialTime = 0;  // game seconds at the level's start
    int _twicePositionTime = 0;
    int _carryLogsInLevel = 0;  // the most at once
    int _laddersInLevel = 0;
};

}  // namespace Zelmor
