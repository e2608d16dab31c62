#pragma once

#include <vector>

#include "items/ItemServer.h"
#include "items/packs/Reward.h"

namespace Zelmor {

class Skin;

/// A prize that is always a skin that the player lacks, from some pages of the shop, or another prize once there is
/// none. It is empty until the shop is initialised.
class RewardSubcategories : public Reward {
public:
    Ref<Reward> fallbackRewardForced;
    /// The ids of the pages that it draws from.
    std::vector<int> subCategoriesSkin;
    /// The id of `fallbackRewardForced` once it is on offer.
    int fallbackRewardId = kNoItemId;

    void OnInitialized() override { UpdateContent(); }
    /// Keeps the skin on offer until that is owned.
    void UpdateContent();
    void ForceResetId();

private:
    Ref<Skin> SkinOnOffer() const;
    Ref<Skin> DrawSkin() const;
    void Watch(Skin& skin);
    void OnSkinCollected(const Ref<Skin>& skin);
};

}  // namespace Zelmor
