/*
 * Starts a quests manager on a catalogue built in the test and checks which quests it saves as its
 * first ones. AddQuest has to come before Start, since the manager makes its choice from the
 * config as it starts.
 */
#include "engine/scene/Resources.h"
#include "rewards/quests/QuestsManager.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

class QuestsManagerTest : public EngineTest {
protected:
    Ref<QuestsManager> Start() {
        return Spawn<QuestsManager>([this](QuestsManager& made) { made.Config = config; });
    }

    Ref<QuestData> AddQuest(QuestType type) {
        const auto quest = Resources::Create<QuestData>("Quest " + std::to_string(config->Quests.size()));
        quest->Type = type;
        config->Quests.push_back(quest);
        return quest;
    }

    Ref<QuestsConfig> config = Resources::Create<QuestsConfig>("Quests");
};

TEST_F(QuestsManagerTest, TheFirstQuestsAreTheCatalogueInOrderAndAnEmptyCatalogueDrawsNone) {
    EXPECT_TRUE(Start()->CurrentSave().CurrentQuests.empty());

    // Four quests for three slots leave one over.
    for (const QuestType type : {QuestType::WinXTime, QuestType::GrabXLogs, QuestType::DieXTimes, QuestType::EndXTime})
        AddQuest(type);
    const QuestsSave& save = Start()->CurrentSave();
    ASSERT_EQ(save.CurrentQuests.size(), 3U);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(save.CurrentQuests[slot].DataIndex, slot);
    // Slots 0 to 2 are taken, so 3 points at the next quest to hand out.
    EXPECT_EQ(save.CurrentQuestIndex, 3);
}

}  // namespace
}  // namespace Zelmor
