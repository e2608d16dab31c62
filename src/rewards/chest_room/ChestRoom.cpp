/*
 * Runs a visit to the chest room, from a key being used to the prize being collected. UseAKey
 * starts an opening, and the chest's events then lead through Complete and UseItemAnimator to
 * RewardCollected, which allows the next tap. canUse stays false in between, so actualChest and
 * the picked prize belong to one opening at a time. In a paid room each change to the visit is
 * stored, so that it can be taken up again.
 */
#include "rewards/chest_room/ChestRoom.h"

#include "engine/canvas/Image.h"
#include "items/ItemManager.h"
#include "rewards/buttons/ButtonHub.h"
#include "rewards/chest_room/Chest.h"
#include "rewards/chest_room/KeyArea.h"
#include "rewards/modules/RVWrapper.h"
#include "shop/Shop.h"

namespace Zelmor {

void BestRewardArea::SetUp(SpritePtr sprite) const {
    image->sprite = std::move(sprite);
    image->color = kWhite;
}

void ChestRoom::OnDisable() {
    RVModule::OnDisable();
    // The events are shared by all chests and outlive this room, so it must take itself off them.
    OnUseKey->RemoveAll(this);
    OnAskForReward->RemoveAll(this);
    OnTriggerItemAnimator->RemoveAll(this);
}

void ChestRoom::OnShow() {
    RVModule::OnShow();
    const ChestRoomVisit whole{.keys = keysNumber, .chests = chestsNumber};
    const std::optional<ChestRoomVisit> owed = ChestRoomVisit::Owed(whole);
    isPaidFor = owed.has_value();
    visit = owed.value_or(whole);
    KeepVisit();
    keyArea->SetKeys(keysNumber);
    // Replays the keys already spent: with 3 keys at first and 1 left, two are used up on display.
    for (int spent = visit.keys; spent < keysNumber; ++spent) keyArea->UseAKey();
    chestArea->FillGrid(visit.chests);
    Picker().ResetPickedCandidates();
    Picker().SetupCandidates();
    if (const CandidatePtr best = Picker().BestReward()) {
        if (const Ref<Pack> prize = ItemManager::Instance->GetPack(best->id)) bestRewardArea->SetUp(prize->image);
    }
    OnUseKey->Add(this, &ChestRoom::UseAKey);
    OnAskForReward->Add(this, &ChestRoom::Complete);
    canUse = true;
}

void ChestRoom::OnHide() {
    RVModule::OnHide();
    // Leaving in the normal way settles the visit, so it isn't offered again.
    if (isPaidFor) ChestRoomVisit::End();
    chestArea->Clean();
    onClickedNextLevelButton->Raise();
}

void ChestRoom::Play() {
    Picker().ForbidBestPrice = IsTooSoonForBestReward();
    if (visit.prize) Picker().AddToAlreadyPicked(*visit.prize);
    // A prize stored before an interruption is given instead of a new pick.
    rewardsId = visit.prize ? std::vector{*visit.prize} : Pick(1, true);
    visit.prize = rewardsId.front();
    // Stored before the lid opens, so stopping the game now can't change the prize.
    KeepVisit();
    SetState(RVModuleState::Playing);
    actualChest->OpenChest();
}

void ChestRoom::Complete() {
    DefineReward();
    if (!pack) {
        Log::Error("You didn't put enough items in your config. Please put at least {} items in it.", chestsNumber);
        // Ends the opening without a prize, as canUse would otherwise stay false and block every
        // chest.
        RewardCollected();
        return;
    }
    OnTriggerItemAnimator->Add(this, &ChestRoom::UseItemAnimator);
    actualChest->ShowContent(pack->image, receivedContents.size() == 1 ? receivedContents.front().amount : -1);
}

void ChestRoom::OnRVCompleted() {
    keyArea->SetKeys(keysNumber);
    visit.keys = keysNumber;
    KeepVisit();
    buttonHub->Hide();
}

void ChestRoom::UseAKey(const Ref<Chest>& chest) {
    // canUse is tested first, so a tap during an opening costs no key.
    if (!canUse || !keyArea->UseAKey()) return;
    canUse = false;
    actualChest = chest;
    visit.OpenOne();
    Play();
}

void ChestRoom::KeepVisit() const {
    if (isPaidFor) visit.Store();
}

/// The first skin may be in any chest. Later ones are not in the first three, and the last is not in the first six.
bool ChestRoom::IsTooSoonForBestReward() {
    int total = 0;
    const int unlocked = Shop::ChestRoomSkinsUnlocked(total);
    const int opened = Count(Picker().AlreadyPickedCandidates());
    // With a total of 5, 4 unlocked and 5 picked is too soon by the first test, while 2 unlocked
    // and 3 picked passes both.
    return (unlocked == total - 1 && opened < 6) || (unlocked >= 1 && opened < 3);
}

void ChestRoom::UseItemAnimator() {
    // Complete adds this listener for each opening, so it must go before the next one or rewards
    // would be collected twice.
    OnTriggerItemAnimator->RemoveAll(this);
    CollectReward(1);
    RewardCollected();
}

void ChestRoom::RewardCollected() {
    canUse = true;
    visit.prize.reset();
    KeepVisit();
    // Chests are checked before keys, so no video is offered for keys that would have nothing to
    // open.
    if (!chestArea->IsChestAvailable()) {
        Log::Info("No more chests");
        buttonHub->Show(kContinueButtons);
    } else if (!keyArea->IsAKeyAvailable()) {
        DisplayRVButton();
    }
}

void Demo_ChestRoomButton::ShowChestRoom() const {
    RVWrapper::Instance()->Show("ChestRoom", "Demo_ChestRoomButton");
}

}  // namespace Zelmor
