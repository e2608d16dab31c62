#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "rewards/quests/QuestType.h"

namespace Zelmor {

/// Hears what the player does in a race, and turns it into progress for quests. Every static feed does nothing while
/// there is no manager.
class QuestsManager : public Component {
public:
    static inline Ref<QuestsManager> Instance;

    /// "log", "booster", "toboggan" or "pipe", in any letter case; anything else is ignored.
    static void OnTakingSomething(std::string_view item);
    static void CarryXLogs(int logNum);
    static void DropXLogs(int dropNum);
    static void MakeXLadders(int ladderHeight);
    static void ReachXStairs(int stairNum);
    static void WinWithoutLogs();

    /// Raised with each value that is fed to the quests of a type.
    Event<QuestType, float> fed;

    void OnCreated() override { Instance = this; }

private:
    static void TriggerEvent(QuestType type, float value);

    int _carryLogsInLevel = 0;  // the most at once
    int _laddersInLevel = 0;
};

}  // namespace Zelmor
