#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// A component that decides how its object is shown and hidden.
class TXBehaviour : public Component {
public:
    virtual void SetActive(bool active) { Owner().SetActive(active); }
};

/// Base of interface components.
class TXUIBehaviour : public TXBehaviour {};

/// Base of components on templates that are spawned.
class TemplateBehaviour : public TXBehaviour {};

}  // namespace Zelmor
