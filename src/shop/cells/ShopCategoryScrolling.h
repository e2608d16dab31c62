#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "framework/components/SingletonBehaviour.h"

namespace Zelmor {

class Button;
class CanvasGroup;
class Text;

/// The tabs and arrows above the shop's pages.
class ShopCategoryScrolling : public SingletonBehaviour<ShopCategoryScrolling> {
public:
    /// The marker that slides to the current tab.
    Ref<SceneObject> CategorySelection;
    /// These two by tab.
    std::vector<Ref<SceneObject>> CategoryPositions;
    std::vector<Ref<Text>> CategoryTexts;
    Color InactiveTextColor;
    Ref<Button> RightButton;
    Ref<Button> LeftButton;

    void OnPageChanged(int page, bool instant);
    void OnLeftArrowClicked() const { OnCategoryClicked(_currentIndex - 1); }
    void OnRightArrowClicked() const { OnCategoryClicked(_currentIndex + 1); }
    void OnCategoryClicked(int index) const;

private:
    Tween _moveTween;
    int _currentIndex = 0;
};

/// Writes the pages' titles on the three tabs, and hides the tabs that are not needed.
class SubCategoryDotsZone : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    /// Each is a child of its tab.
    std::vector<Ref<Text>> textButtonCategories;

    void StartStep() override;
};

}  // namespace Zelmor
