#pragma once

#include "content/kit/Basics.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"

namespace Zelmor::Kit {

/// These centre their children. Those of a row or a column keep their own sizes, so their anchors must not stretch.
Ref<HorizontalLayoutGroup> AddRow(Parent parent, std::string name, const Anchor& anchor, float spacing = Theme::kGap);
Ref<VerticalLayoutGroup> AddColumn(Parent parent, std::string name, const Anchor& anchor, float spacing = Theme::kGap);
Ref<GridLayoutGroup> AddGrid(Parent parent, std::string name, const Anchor& anchor, int columns, Vector2 cellSize,
                             float spacing = Theme::kGap);

/// A rectangle that clips what is in it and takes hits: the place for a `ScrollView` or a subclass of it.
Ref<SceneObject> AddViewport(Parent parent, std::string name, const Anchor& anchor);

struct ScrollList {
    Ref<SceneObject> object;
    Ref<ScrollView> view;
    Ref<SceneObject> content;  ///< The parent for the rows, which are made as wide as the list.
};

/// A column that scrolls up and down.
ScrollList AddScrollList(Parent parent, std::string name, const Anchor& anchor, float spacing = Theme::kGap / 2);

}  // namespace Zelmor::Kit
