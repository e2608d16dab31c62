/*
 * Turns tuning/rewards.json into the prize packs and weighted pickers of the wheel, the free chest
 * and the chest room. MakePicker handles each module in the same way and takes a function that
 * makes its best prize: coins for the first two, a skin for the chest room. Values outside the
 * allowed ranges are reported against the node they came from.
 */
#include "content/rewards/RewardPacks.h"

#include <fmt/core.h>

#include "content/Authored.h"
#include "content/items/Currencies.h"
#include "content/rewards/RewardArt.h"
#include "engine/scene/Resources.h"
#include "engine/storage/DataFile.h"
#include "items/currencies/Currency.h"
#include "shop/catalogue/RewardSubcategories.h"

namespace Zelmor {
namespace {

// Coin pack ids run from 100002 to 1100000, so this one cannot meet them. Candidates name their
// pack by id alone, which is why ids must not clash.
constexpr int kSkinPrizeId = 9000;
/// A pack of coins has this id plus its amount.
constexpr int kCoinPackIds = 100'000;
constexpr int kChestRoomPageId = 3;  // in the shop
constexpr int kChestCount = 9;

/// Made when it is first asked for.
Ref<Reward> CoinPack(const DataNode& prize) {
    const int amount = prize["coins"].Int();
    if (amount < 2 || amount > 1'000'000) prize["coins"].Fail("an amount from 2 to 1000000");
    const std::string path = fmt::format("Data/Packs/{} Coins", amount);
    // The path depends only on the amount, so modules that offer the same sum share one pack. For
    // 50 coins that is "Data/Packs/50 Coins" with the id 100050.
    if (auto made = Resources::Load<Reward>(path)) return made;

    const auto pack = Resources::Create<Reward>(path);
    pack->id = kCoinPackIds + amount;
    pack->packName = pack->name;
    pack->contents = {{Authored<Currencies>().coins->id, amount}};
    pack->image = Authored<RewardArt>().Coins(amount);
    return pack;
}

Ref<Reward> SkinPrize(const DataNode& fallback) {
    // There is no lookup here as there is for coins: the path is fixed, and only the chest room's
    // picker asks for this pack, once.
    const auto pack = Resources::Create<RewardSubcategories>("Data/Packs/Chest Room Skin");
    pack->id = kSkinPrizeId;
    pack->subCategoriesSkin = {kChestRoomPageId};
    pack->fallbackRewardForced = CoinPack(fallback);
    // A game without a shop never draws a skin for it.
    pack->packName = pack->fallbackRewardForced->packName;
    pack->contents = pack->fallbackRewardForced->contents;
    pack->image = pack->fallbackRewardForced->image;
    return pack;
}

CandidatePtr MakeCandidate(const Reward& pack, const DataNode& prize) {
    const float weight = prize["weight"].Float();
    if (weight < RewardPickerData::LowerBound || weight > RewardPickerData::UpperBound) {
        prize["weight"].Fail("a weight from 1 to 100");
    }
    return std::make_shared<Candidate>(Candidate{pack.id, weight});
}

Ref<RewardPickerData> MakePicker(std::string_view name, const DataNode& module,
                                 Ref<Reward> (*makeBest)(const DataNode&)) {
    const auto picker = Resources::Create<RewardPickerData>(fmt::format("Rewards/{}", name));
    // The best prize is kept out of rewardCandidates, so that list holds the ordinary prizes only.
    picker->bestRewardCandidate = MakeCandidate(*makeBest(module["best"]), module["best"]);
    for (const DataNode& prize : module["prizes"].Items()) {
        picker->rewardCandidates.push_back(MakeCandidate(*CoinPack(prize), prize));
    }
    return picker;
}

}  // namespace

RewardPacks::RewardPacks() {
    const DataNode file = DataFile::Load("tuning/rewards.json");
    wheel = MakePicker("Wheel", file["wheel"], CoinPack);
    freeChest = MakePicker("Free Chest", file["freeChest"], CoinPack);
    chestRoom = MakePicker("Chest Room", file["chestRoom"], SkinPrize);
    hoursBetweenSpins = file["wheel"]["hoursBetweenSpins"].Float();
    // Of nine chests one holds the best prize, so eight others are needed and a file with seven is
    // refused. The message spells out the 8, so change it together with kChestCount.
    if (Count(chestRoom->rewardCandidates) < kChestCount - 1) {
        file["chestRoom"]["prizes"].Fail("a prize for each chest but the best, so at least 8");
    }
}

}  // namespace Zelmor
