/*
 * Turns the progression data into the objects the game works with: two upgrades and their
 * settings, the quests and the calendar of daily gifts. The constructor passes each section of the
 * file to a function that builds it. Quests, rewards and gifts are range-checked on the way, and a
 * bad value is reported with Fail on the very node that holds it. Values such as an upgrade's
 * effect are shared by reference, so other parts of the game see the same number.
 */
#include "content/progression/ProgressionValues.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/items/Currencies.h"
#include "content/kit/Theme.h"
#include "content/race/RaceValues.h"
#include "engine/animation/AnimationCurve.h"
#include "items/currencies/Currency.h"
#include "items/packs/Reward.h"
#include "rewards/daily/DailyRewardManager.h"
#include "rewards/quests/QuestData.h"
#include "ui/settings/UpgradeButtonSO.h"
#include "ui/settings/UpgradeManagerSettings.h"

namespace Zelmor {
namespace {

// The ceiling for quest rewards and gifts alike. The Fail messages spell the number out, so they
// must change with it.
constexpr int kMostCoins = 10'000;

// Each key is a pair of position and value, joined by straight lines: keys [0, 1] and [10, 5] give
// 3 at position 5.
AnimationCurve CurveOf(const DataNode& keys) {
    std::vector<Keyframe> frames;
    for (const DataNode& key : keys.Items()) frames.push_back({key.Items().at(0).Float(), key.Items().at(1).Float()});
    return AnimationCurve::Linear(std::move(frames));
}

/// The level and the effect are given; the rest is read from the file.
Ref<UpgradeButtonSO> MakeUpgrade(const std::string& name, const DataNode& file, Ref<GlobalFloat> effect) {
    // What is created here goes into the upgrade's folder, such as Upgrades/Force/Price 0, except
    // for the level, which is at Saved/Upgrade Force.
    const std::string folder = "Upgrades/" + name + "/";
    const auto upgrade = Resources::Create<UpgradeButtonSO>(folder + "Data");
    Create(upgrade->Name, folder + "Name").Set(name);
    Create(upgrade->AvailableSoon, folder + "Available Soon", file.BoolOr("soon", false));
    Create(upgrade->Colors, folder + "Colors", std::vector<Color>{Theme::kPlain, kWhite});
    Create(upgrade->ColorsRV, folder + "Colors RV", std::vector<Color>{Theme::kVideo, kWhite});
    // The curve is optional; an upgrade without one gets a default-constructed curve.
    Create(upgrade->AnimationCurve, folder + "Curve", file.Has("curve") ? CurveOf(file["curve"]) : AnimationCurve());
    // The stored key is made of this asset's name: never rename it.
    Create(upgrade->Level, "Saved/Upgrade " + name);
    Create(upgrade->Price0, folder + "Price 0", file["price0"].Int());
    Create(upgrade->PriceBase, folder + "Price Base", file["priceBase"].Int());
    Create(upgrade->PriceMult, folder + "Price Mult", file["priceMult"].Float());
    // The effect belongs to the caller's side too: for Force it is the race's playerUpgradeSpeed.
    upgrade->ValueToUse = std::move(effect);
    return upgrade;
}

Ref<Reward> CoinReward(const DataNode& coins, const std::string& path) {
    const int amount = coins.Int();
    // Both ends are allowed: 1 and 10000 pass, 0 and 10001 fail.
    if (amount < 1 || amount > kMostCoins) coins.Fail("an amount from 1 to 10000");
    const auto reward = Resources::Create<Reward>(path);
    reward->contents = {{Authored<Currencies>().coins->id, amount}};
    return reward;
}

// The file must spell the types as they stand here, uneven as they are: WinXlevels has a small l,
// and LoseXTimes ends in an s where WinXTime does not.
QuestType TypeOf(const DataNode& type) {
    return type.OneOf<QuestType>({
        {"WinXTime", QuestType::WinXTime},
        {"EndXTime", QuestType::EndXTime},
        {"GrabXCoins", QuestType::GrabXCoins},
        {"StayFirstXTime", QuestType::StayFirstXTime},
        {"ComeBackXTime", QuestType::ComeBackXTime},
        {"PlayXMinutes", QuestType::PlayXMinutes},
        {"LoseXTimes", QuestType::LoseXTimes},
        {"DieXTimes", QuestType::DieXTimes},
        {"WinXlevels", QuestType::WinXlevels},
        {"TakeXBoosters", QuestType::TakeXBoosters},
        {"TakeXToboggans", QuestType::TakeXToboggans},
        {"TakeXPipes", QuestType::TakeXPipes},
        {"ClimbXStairs", QuestType::ClimbXStairs},
        {"ReachSpecificStair", QuestType::ReachSpecificStair},
        {"ReachXStairs", QuestType::ReachXStairs},
        {"GrabXLogs", QuestType::GrabXLogs},
        {"DropXLogs", QuestType::DropXLogs},
        {"CarryXLogs", QuestType::CarryXLogs},
        {"MakeXLadders", QuestType::MakeXLadders},
        {"MakeXLaddersInLevel", QuestType::MakeXLaddersInLevel},
        {"MakeLadderXHeight", QuestType::MakeLadderXHeight},
        {"WinWithoutLogs", QuestType::WinWithoutLogs},
    });
}

// The index names both the quest and its reward, so the third entry becomes Quest 2 and Reward 2.
// An entry inserted earlier in the catalogue shifts the names of those after it.
Ref<QuestData> MakeQuest(const DataNode& entry, int index) {
    const auto quest = Resources::Create<QuestData>(fmt::format("Quests/Quest {}", index));
    quest->Type = TypeOf(entry["type"]);
    quest->ObjectiveParameter = entry["target"].Float();
    if (quest->ObjectiveParameter <= 0) entry["target"].Fail("a target above 0");
    // The objective is optional; without it the quest keeps the type that QuestData starts with.
    if (entry.Has("objective")) {
        quest->ObjectiveType = entry["objective"].OneOf<ObjectiveType>({{"Increment", ObjectiveType::Increment},
                                                                        {"Equal", ObjectiveType::Equal},
                                                                        {"Exceed", ObjectiveType::Exceed}});
    }
    quest->Reward = CoinReward(entry["coins"], fmt::format("Quests/Reward {}", index));
    quest->LongText = entry["text"].String();
    quest->QuickText = quest->LongText;
    return quest;
}

Ref<QuestsConfig> MakeQuests(const DataNode& file) {
    const auto config = Resources::Create<QuestsConfig>("Quests/Config");
    config->QuestQuantity = file["active"].Int();
    for (const DataNode& entry : file["catalogue"].Items()) {
        // The count is taken before the quest is added, so indices start at 0 and follow the order
        // of the catalogue.
        config->Quests.push_back(MakeQuest(entry, Count(config->Quests)));
    }
    // Checked after the loop because the limit is the catalogue's size: with five quests, 1 to 5
    // may be active. An empty catalogue fails for any number.
    if (config->QuestQuantity < 1 || config->QuestQuantity > Count(config->Quests)) {
        file["active"].Fail("from 1 to the number of quests in the catalogue");
    }
    const DataNode global = file["global"];
    config->GlobalQuestQuantity = global["claims"].Int();
    if (config->GlobalQuestQuantity < 1) global["claims"].Fail("at least 1");
    config->GlobalQuestReward = CoinReward(global["coins"], "Quests/Global Reward");
    config->GlobalQuestText = global["text"].String();
    return config;
}

Ref<DailyRewardDatas> MakeDailyGifts(const DataNode& file) {
    const auto gifts = Resources::Create<DailyRewardDatas>("Daily Gifts/Calendar");
    gifts->m_Loop = file["loop"].Bool();
    for (const DataNode& day : file["days"].Items()) {
        // A skin day carries an amount of 0 and its coins are not read; any other day must give
        // coins within the limits.
        if (day.BoolOr("skin", false)) {
            gifts->Rewards.push_back({RewardType::Skin, 0});
            continue;
        }
        const int coins = day["coins"].Int();
        if (coins < 1 || coins > kMostCoins) day["coins"].Fail("an amount from 1 to 10000");
        gifts->Rewards.push_back({RewardType::Gold, coins});
    }
    // The calendar needs at least one day, whether of coins or a skin.
    if (gifts->Rewards.empty()) file["days"].Fail("at least one day");
    return gifts;
}

}  // namespace

ProgressionValues::ProgressionValues() {
    const DataNode upgrades = file["upgrades"];
    force = MakeUpgrade("Force", upgrades["Force"], Authored<RaceValues>().playerUpgradeSpeed);
    // Has no member of its own; the offline earnings popup reaches it through
    // offlineEarnings->ValueToUse.
    Ref<GlobalFloat> coinsPerHour;
    Create(coinsPerHour, "Upgrades/Offline Earnings/Coins Per Hour");
    offlineEarnings = MakeUpgrade("Offline Earnings", upgrades["Offline Earnings"], coinsPerHour);

    Create(settings, "Settings/Upgrades");
    Create(settings->useUpgradeButtons, "Upgrades/Use Upgrade Buttons", true);
    // Both upgrades have to be made before this point, since the settings take references to them.
    settings->UpgradeButton1 = force;
    settings->UpgradeButton2 = offlineEarnings;
    quests = MakeQuests(file["quests"]);
    dailyGifts = MakeDailyGifts(file["dailyGifts"]);
}

}  // namespace Zelmor
