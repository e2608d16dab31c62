#pragma once

#include "engine/core/Ref.h"

namespace Zelmor {

class CategoryVisual;
class SkinVisual;
class SubCategoryVisual;

/// The templates from which the shop makes the inside of its swipe view.
struct ShopPages {
    ShopPages();

    Ref<CategoryVisual> category;
    Ref<SubCategoryVisual> page;
    Ref<SkinVisual> cell;
};

}  // namespace Zelmor
