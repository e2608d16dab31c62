#pragma once

#include "shop/catalogue/ShopData.h"
#include "shop/catalogue/SubCategoryData.h"

namespace Zelmor {

/// What a tool for filling the shop works on. The hub does not install it.
class ShopSkinHelperSO : public SOSingleton<ShopSkinHelperSO> {
public:
    Ref<ShopData> shopData;
    Ref<CategoryData> coinsDATAS;
    Ref<CategoryColorsData> coinsCOLORS;
    Ref<ChestRoomSubCat> ChestRoomSubReward;

    void INIT() override {}
};

}  // namespace Zelmor
