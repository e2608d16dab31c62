#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class DynamicGridLayoutGroupCanvas;
class ScrollRectSwipe;
class Skin;
class SkinVisual;
class SubCategoryData;

/// A page of the shop, with a cell for each of its enabled skins.
class SubCategoryVisual : public Component {
public:
    Ref<DynamicGridLayoutGroupCanvas> dynamicGridLayoutGroupCanvas;
    /// The cells' parent.
    Ref<SceneObject> content;

    /// Also restores the page's payment.
    void Initialize(const SubCategoryData& page, const SceneObject& category);
    /// Makes it as large as the canvas.
    void ResizeComponent() const;
    /// The page's own grid holds over the one given.
    void ResizeContent(int line, int column, const Ref<SubCategoryData>& page,
                       const Ref<ScrollRectSwipe>& swipeView) const;
    void UpdateSubCategory(const SubCategoryData& page) const;
    /// Highlights the skin's cell, or none.
    void SelectSkin(const Ref<Skin>& skin) const;
    Ref<SkinVisual> GetSkinVisual(const Skin& skin) const;

private:
    std::vector<Ref<SkinVisual>> skinVisuals;
};

}  // namespace Zelmor
