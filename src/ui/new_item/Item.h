#pragma once

#include "engine/scene/Component.h"

namespace Zelmor::Internal {

/// Something that the new-item popup can celebrate once.
class Item : public Component {
public:
    Ref<SceneObject> sceneObjectToShowInUI;  // usually a template

    Ref<SceneObject> GetObjectToShowInUI() const { return sceneObjectToShowInUI; }
    /// What the popup remembers it by, and what its title translates: the name of its object.
    std::string Identity() const { return Owner().name; }
};

}  // namespace Zelmor::Internal
