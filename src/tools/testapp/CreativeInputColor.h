#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Zelmor {

class Image;
class Text;

/// Tints an input's background with the colour typed into it.
class CreativeInputColor : public Component {
public:
    Ref<Image> backgroundImage;
    Ref<Text> currentColor;

    void StartStep() override;
    void UpdateColor(const std::string& color) const;
};

}  // namespace Zelmor
