/*
 * Shows the gift calendar once other popups have gone, and turns one tap into a claim. Show starts
 * a wait that ends in Build, which makes one gift per reward and remembers today's. The tap
 * animates that gift, then a timed sequence has the manager claim and closes the view.
 */
#include "rewards/daily/DailyRewardView.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/tween/Tween.h"
#include "items/skins/Skin.h"
#include "rewards/skin_progression/SkinProgressionManager.h"

namespace Zelmor {
namespace {

constexpr float kClaimAt = 0.5F;  // seconds after the tap
constexpr float kCloseAt = 2;

}  // namespace

void DailyRewardUIGift::Init(bool isRare, int dayIndex, int currentDay, const DailyReward& reward) {
    SpriteImage->Owner().SetActive(true);
    OpenFX->SetActive(false);
    OpenCoin->SetActive(reward.Type == RewardType::Gold);
    OpenCoinText->SetText(std::to_string(reward.Quantity));
    OpenSkin->Owner().SetActive(reward.Type == RewardType::Skin);
    if (reward.Type == RewardType::Skin) {
        const Ref<Skin> next = SkinProgressionManager::GetNextSkin();
        if (next) {
            OpenSkin->sprite = next->icon;
        } else {
            // With no skin left to give there is no icon to draw, so the picture is hidden.
            OpenSkin->Owner().SetActive(false);
        }
    }
    DayText->SetText("Day " + std::to_string(dayIndex + 1));
    ShakingAnim->SetEnabled(false);
    // With currentDay 2, gifts 0 and 1 look opened, gift 2 shakes, and later ones stay closed and
    // still.
    if (dayIndex < currentDay) {
        SpriteImage->sprite = OpenedGift;
        return;
    }
    SpriteImage->sprite = isRare ? ClosedRareGift : ClosedDefaultGift;
    ShakingAnim->SetEnabled(dayIndex == currentDay);
}

void DailyRewardUIGift::PlayAnim() const {
    OpenFX->SetActive(true);
    SpriteImage->Owner().SetActive(false);
}

void DailyRewardView::Show() {
    // A repeated call replaces the wait in progress, so two waits cannot both go on to Build.
    StopAllRoutines();
    StartRoutine(ShowWhenAlone());
}

bool DailyRewardView::OthersShow() const {
    return std::ranges::any_of(waitFor, [](const Ref<CanvasGroup>& group) {
        return group && group->Owner().IsActiveInHierarchy() && group->alpha > 0;
    });
}

Routine DailyRewardView::ShowWhenAlone() {
    co_await NextFrame();
    while (OthersShow()) co_await NextFrame();
    Build();
}

void DailyRewardView::Build() {
    const auto manager = DailyRewardManager::Instance();
    if (!manager) return;
    ViewRoot->SetActive(true);
    for (const Ref<DailyRewardUIGift>& gift : _gifts) Destroy(gift->Owner());
    _gifts.clear();
    const std::vector<DailyReward>& rewards = manager->RewardsData->Rewards;
    const int today = DailyRewardManager::CurrentDailyIndex();
    for (int day = 0; day < Count(rewards); ++day) {
        // Only the last day is rare: of seven rewards, day 6 goes under BestGiftParent.
        const bool rare = day + 1 == Count(rewards);
        const auto gift = Instantiate(GiftTemplate, {.parent = rare ? BestGiftParent : GridParent});
        gift->Init(rare, day, today, rewards[day]);
        _gifts.push_back(gift);
    }
    // An index outside the calendar leaves no current gift, and OnClaimClicked then skips the
    // gift's animation.
    _currentGift = today >= 0 && today < Count(_gifts) ? _gifts[today] : nullptr;
}

void DailyRewardView::OnClaimClicked() {
    // Testing and setting the flag in one step keeps a second tap from starting another claim.
    if (std::exchange(_claimed, true)) return;
    if (_currentGift) _currentGift->PlayAnim();
    Tween::Sequence()
        .Insert(0, Tween::PunchScale(OpenFX, Vector3(0.2F), 0.4F, 10, 1))
        .InsertCall(kClaimAt,
                    [] {
                        if (const auto manager = DailyRewardManager::Instance()) manager->Claim();
                    })
        .InsertCall(kCloseAt, Bind(ViewRoot, &SceneObject::SetActive, false));
}

}  // namespace Zelmor
