#include "rewards/quests/QuestsManager.h"

#include <algorithm>
#include <cctype>

namespace Zelmor {
namespace {

constexpr std::pair<std::string_view, QuestType> kTakenItems[] = {
    {"log", QuestType::GrabXLogs},
    {"booster", QuestType::TakeXBoosters},
    {"toboggan", QuestType::TakeXToboggans},
    {"pipe", QuestType::TakeXPipes},
};

char LowerCase(unsigned char letter) {
    return static_cast<char>(std::tolower(letter));
}

}  // namespace

void QuestsManager::OnTakingSomething(std::string_view item) {
    for (const auto& [name, type] : kTakenItems) {
        if (std::ranges::equal(item, name, {}, LowerCase)) TriggerEvent(type, 1);
    }
}

void QuestsManager::CarryXLogs(int logNum) {
    if (Instance) Instance->_carryLogsInLevel = std::max(Instance->_carryLogsInLevel, logNum);
}

void QuestsManager::DropXLogs(int dropNum) {
    TriggerEvent(QuestType::DropXLogs, static_cast<float>(dropNum));
}

void QuestsManager::MakeXLadders(int ladderHeight) {
    if (!Instance) return;
    TriggerEvent(QuestType::MakeXLadders, 1);
    ++Instance->_laddersInLevel;
    TriggerEvent(QuestType::MakeLadderXHeight, static_cast<float>(ladderHeight));
}

void QuestsManager::ReachXStairs(int stairNum) {
    for (const QuestType type : {QuestType::ClimbXStairs, QuestType::ReachSpecificStair, QuestType::ReachXStairs}) {
        TriggerEvent(type, static_cast<float>(stairNum));
    }
}

void QuestsManager::WinWithoutLogs() {
    TriggerEvent(QuestType::WinWithoutLogs, 1);
}

void QuestsManager::TriggerEvent(QuestType type, float value) {
    if (Instance) Instance->fed.Invoke(type, value);
}

}  // namespace Zelmor
