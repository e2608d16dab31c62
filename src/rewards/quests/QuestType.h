/*
 * Lists the kinds of event that move quests: QuestsManager feeds one with a value, and only quests
 * whose data has that type can advance.
 */
#pragma once

namespace Zelmor {

/// What a quest counts.
enum class QuestType {
    WinXTime,
    EndXTime,
    GrabXCoins,
    StayFirstXTime,
    ComeBackXTime,
    PlayXMinutes,
    LoseXTimes,
    DieXTimes,
    WinXlevels,
    TakeXBoosters,
    TakeXToboggans,
    TakeXPipes,
    ClimbXStairs,
    ReachSpecificStair,
    ReachXStairs,
    GrabXLogs,
    DropXLogs,
    CarryXLogs,
    MakeXLadders,
    MakeXLaddersInLevel,
    MakeLadderXHeight,
    WinWithoutLogs,
};

}  // namespace Zelmor
