/*
 * Gives a scene object a reference to an image, with no behaviour added.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

class Image;

class CanvasLevelSelectionImage : public Component {
public:
    Ref<Image> image;
};

}  // namespace Zelmor
