#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

class Canvas;
class CanvasGroup;
class GridLayoutGroup;
class Image;

/// A column of buttons that folds away behind a gear.
class FoldingGrid : public Component {
public:
    Ref<GridLayoutGroup> grid;
    /// The grid's vertical spacing in each state.
    float openValue = 8.54F;
    float closeValue = -50.6F;
    Ref<Image> imageEngrenage;

    bool IsOpen() const { return isOpen; }
    void DOGridSpacing(float spacing) const;

protected:
    using Buttons = std::vector<Ref<CanvasGroup>>;

    void Close(const Buttons& buttons);
    /// Starts to fold or unfold, from wherever it is.
    void Flip(const Buttons& buttons, float spacingDuration);

private:
    bool isOpen = false;
    Tween floatTweener;
};

namespace Internal {

/// Its buttons are the active `GridTopLeftElement`s under it.
class GridTopLeftSetCanvasOrder : public FoldingGrid {
public:
    void StartStep() override { ForceClose(); }
    void ForceClose() { Close(FindButtons()); }
    void OnClicked();

private:
    Buttons FindButtons() const;
};

}  // namespace Internal

namespace UI {

/// Lifts its buttons over the rest of the interface while open, and hides them during a race.
class GridTopLeftSetCanvasOrder : public FoldingGrid {
public:
    Buttons canvaGroups;
    std::vector<Ref<Canvas>> canvases;

    void StartStep() override { OnGameManagerStarted(); }
    void OnGameManagerStarted();
    void OnGameHasStarted(bool isStarted);
    void ForceClose();
    void OnClicked();
    void SetButtonCanvasSortingOrders(int toAdd) const;
};

}  // namespace UI

}  // namespace Zelmor
