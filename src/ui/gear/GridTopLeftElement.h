#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

class Canvas;
class CanvasGroup;

/// A button of the column that unfolds from the gear.
class GridTopLeftElement : public Component {
public:
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace Zelmor
