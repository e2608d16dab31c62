/*
 * Turns the quests' state into JSON and back, and tells when a quest is complete. QuestsManager
 * stores the text from ToJson and gives it to FromJson at start. Quests that come back have no
 * Data, so IsCompleted must wait until they are bound.
 */
#include "rewards/quests/QuestData.h"

#include <nlohmann/json.hpp>

#include "items/packs/Reward.h"

namespace Zelmor {

bool QuestState::IsCompleted() const {
    return Progress >= Data->ObjectiveParameter;
}

std::string QuestsSave::ToJson() const {
    nlohmann::ordered_json quests = nlohmann::ordered_json::array();
    for (const QuestState& quest : CurrentQuests) {
        // FromJson does not read "Data" back; DataIndex alone identifies the quest.
        quests.push_back({{"Data", {{"instanceID", 0}}}, {"DataIndex", quest.DataIndex}, {"Progress", quest.Progress}});
    }
    const nlohmann::ordered_json save = {{"CurrentQuests", quests},
                                         {"GlobalQuestProgress", GlobalQuestProgress},
                                         {"CurrentQuestIndex", CurrentQuestIndex}};
    return save.dump();
}

std::optional<QuestsSave> QuestsSave::FromJson(const std::string& text) {
    // With exceptions off, malformed text yields a discarded value, which is not an object.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return {};
    try {
        QuestsSave save;
        for (const nlohmann::json& quest : json.value("CurrentQuests", nlohmann::json::array())) {
            // One entry without a DataIndex throws and so rejects the whole save; a missing
            // Progress counts as 0.
            save.CurrentQuests.push_back(
                {.DataIndex = quest.at("DataIndex").get<int>(), .Progress = quest.value("Progress", 0.0F)});
        }
        save.GlobalQuestProgress = json.value("GlobalQuestProgress", 0);
        save.CurrentQuestIndex = json.value("CurrentQuestIndex", 0);
        return save;
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

int FirstAmount(const Ref<Reward>& reward) {
    return reward && !reward->contents.empty() ? reward->contents.front().amount : 0;
}

}  // namespace Zelmor
