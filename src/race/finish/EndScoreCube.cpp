/*
 * Dresses a stair with its material and label, then waits for a racer to touch it. The contact
 * settles the level through the game manager, as a success with coins and quest progress for the
 * player, or as a game over for an opponent.
 */
#include "race/finish/EndScoreCube.h"

#include <fmt/core.h>

#include "engine/canvas/text/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "race/GameManager.h"
#include "race/finish/ChestAnimation.h"
#include "race/racers/PlayerBase.h"
#include "rewards/coins/RewardManager.h"
#include "rewards/quests/QuestsManager.h"

namespace Zelmor {
namespace {

constexpr int kStairsLabelledAtOnce = 8;
constexpr int kMostChestCoins = 50;

// A stair 2 wide and 1.25 high passes 0.625, and 2 * 0.625 brings the width back to 1.25.
void Narrow(SceneObject& object, float factor) {
    if (factor != 0) object.SetLocalScale(object.LocalScale() * Vector3(factor, 1, 1));
}

}  // namespace

void EndScoreCube::Init(const MaterialPtr& cubeMaterial, int num, float changeScale) {
    stairNum = num;
    if (cubeMaterial) {
        for (const auto& renderer : renderers) renderer->material = cubeMaterial;
    }
    for (const auto& label : scoreTexts) {
        label->SetText(fmt::format(R"({} <sprite name="CoinUI">)", scoreMultiplier));
        Narrow(label->Owner(), changeScale);
    }
    if (chestAnimation) Narrow(*chestAnimation->Owner().Parent(), changeScale);
    // Stairs 0 to 7 start with their first label on; the higher ones wait for ActivateAllTexts.
    ShowTexts(num < kStairsLabelledAtOnce, false);
}

void EndScoreCube::ShowTexts(bool first, bool second) const {
    scoreTexts[0]->Owner().SetActive(first);
    scoreTexts[1]->Owner().SetActive(second);
}

void EndScoreCube::OnTriggerEnter(Collider& other) {
    const auto racer = PlayerBase::Of(other);
    if (!racer || !triggerCollider->IsEnabled()) return;
    // Switched off at once, so that a later contact with this stair neither pays nor ends the
    // level again.
    triggerCollider->SetEnabled(false);
    // The limit of 50 holds for the coins that fly out, not for those paid below.
    if (ABTestHandler::instance->NEW_END() && chestAnimation)
        chestAnimation->OpenChest(Clamp(scoreMultiplier, 1, kMostChestCoins));

    if (!racer->GetIsPlayer()) {
        racer->StopPlayer(false);
        GameManager::instance->OnGameOver("");
        return;
    }
    racer->won = true;
    for (int coin = 0; coin < scoreMultiplier; ++coin) RewardManager::DOCollectCoin();
    GameManager::instance->OnSuccess();
    QuestsManager::ReachXStairs(stairNum);
}

}  // namespace Zelmor
