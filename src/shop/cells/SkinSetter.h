#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class CategoryData;

/// Keeps a model of the skin in use under `parent`. It must start after the shop is initialised, to hear of a change
/// after the shop has.
class SkinSetter : public Component {
public:
    Ref<SceneObject> parent;
    Ref<CategoryData> category;

    void StartStep() override;
    void UpdateSkin();

private:
    Ref<SceneObject> currentSkin;
};

}  // namespace Zelmor
