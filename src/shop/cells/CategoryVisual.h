#pragma once

#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class CategoryData;
class Image;
class Payment;
class ScrollRectSwipe;
class Skin;
class SubCategoryVisual;

/// A category's pages, side by side in the shop's swipe view, with their dots. Its object also holds the layout that
/// lines the pages up and the toggle group of all their cells.
class CategoryVisual : public Component {
public:
    bool enableSubCategoryDots = true;
    /// The row that holds the dots.
    Ref<SceneObject> subCategoryDotTemplate;

    void Initialize(const CategoryData& category, const Ref<SceneObject>& dotsParent,
                    const Ref<ScrollRectSwipe>& swipeView);
    void Show();
    void Hide();
    void ResizeSubCategories(int line, int column, const CategoryData& category) const;
    void UpdateCategory(const CategoryData& category) const;
    /// Takes off a skin that the player may no longer wear.
    void UpdateToggleGroup(const CategoryData& category) const;
    /// Highlights the skin's cell on the page that is shown.
    void SelectSkin(const Ref<Skin>& skin) const;
    void SelectToggle(const Ref<Skin>& skin) const;

private:
    void InitDots(const Ref<SceneObject>& dotsParent);
    void InstantiateDotsImage(int page);
    void OnPageChanged(int page) const;

    Ref<ScrollRectSwipe> scrollRect;
    /// These three by page.
    std::vector<Ref<SubCategoryVisual>> subCategoryVisuals;
    std::vector<Ref<Payment>> payments;
    std::vector<Ref<Image>> subCategoryDotImages;
    Ref<SceneObject> subCategoryDotZone;
};

}  // namespace Zelmor
