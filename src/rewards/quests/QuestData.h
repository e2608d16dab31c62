#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "rewards/quests/QuestType.h"

namespace Zelmor {

class Reward;

/// How a value fed to a quest moves it. Any other number counts as `Increment`.
enum class ObjectiveType { Increment, Equal, Exceed };

/// One quest that may be drawn.
class QuestData : public Asset {
public:
    QuestType Type = QuestType::WinXTime;
    /// Complete once the progress reaches it.
    float ObjectiveParameter = 1;
    Zelmor::ObjectiveType ObjectiveType = ObjectiveType::Increment;
    /// Only for the feed that tests a second value.
    float SecondaryParameter = 0;
    /// Its first content's amount is the base coin reward.
    Ref<Zelmor::Reward> Reward;
    std::string QuickText;
    /// A translation key; "{0}" stands for the target.
    std::string LongText;
};

/// The catalogue, and the global quest that fills with claims.
class QuestsConfig : public Asset {
public:
    int GlobalQuestQuantity = 5;
    Ref<Zelmor::Reward> GlobalQuestReward;
    std::string GlobalQuestText;
    /// A quest is saved as its place in this list.
    std::vector<Ref<QuestData>> Quests;
    /// Active at once.
    int QuestQuantity = 3;
};

struct QuestState {
    Ref<QuestData> Data;
    int DataIndex = 0;
    float Progress = 0;

    bool IsCompleted() const;
};

struct QuestsSave {
    std::vector<QuestState> CurrentQuests;
    /// Claims and skips since the last global reward.
    int GlobalQuestProgress = 0;
    /// Quests drawn so far.
    int CurrentQuestIndex = 0;

    std::string ToJson() const;
    /// Nothing for a text that is not a save; each quest is still to be bound to its data.
    static std::optional<QuestsSave> FromJson(const std::string& text);
};

/// The amount of a reward's first content; 0 without one.
int FirstAmount(const Ref<Reward>& reward);

}  // namespace Zelmor
