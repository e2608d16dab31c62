/*
 * Keeps the saved step counter and picks the skin it leads to. The choice is not stored: each call
 * asks the shop afresh, so it can change between calls.
 */
#include "rewards/skin_progression/SkinProgressionManager.h"

#include <typeindex>

#include "framework/ab_tests/ABTestHandler.h"
#include "framework/storage/BinaryPrefs.h"
#include "items/payments/Payment.h"
#include "items/skins/Skin.h"
#include "shop/Shop.h"

namespace Zelmor {
namespace {

constexpr int kKeptForTheChestRoom = 3;

}  // namespace

Ref<Skin> SkinProgressionManager::GetNextSkin() {
    const auto handler = ABTestHandler::instance;
    if (!handler || !handler->PROGRESSION_SKIN_END()) return nullptr;
    const SkinList chestRoom = Shop::GetSkinsToUnlockInCategory(typeid(PaymentChestRoom));
    const SkinList video = Shop::GetSkinsToUnlockInCategory(typeid(PaymentRV));
    // With 2 chest room skins and 3 video skins left, a video skin is chosen; with 2 and 2, a
    // chest room skin.
    if (Count(chestRoom) >= kKeptForTheChestRoom) return chestRoom.front();
    if (Count(video) >= kKeptForTheChestRoom) return video.front();
    if (!chestRoom.empty()) return chestRoom.front();
    if (!video.empty()) return video.front();
    return nullptr;
}

int SkinProgressionManager::Step() {
    const int step = BinaryPrefs::GetInt(SkinProgressionSave);
    // A stored number outside the range counts as 0.
    return step >= 0 && step < StepsNeeded ? step : 0;
}

void SkinProgressionManager::DoProgress() {
    // From step 9, (9 + 1) % 10 gives 0.
    BinaryPrefs::SetInt(SkinProgressionSave, (Step() + 1) % StepsNeeded);
}

}  // namespace Zelmor
