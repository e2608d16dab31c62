#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace Zelmor {

/// Fades its object when a racer passes, once; at a transparency of 0 the object is then switched off.
class HideObjectOnContact : public Component {
public:
    std::vector<Ref<Renderer>> Renderers;  // all below the object, if not given
    float transparency = 0.5F;             // the alpha that is left
    float fadeDuration = 0;
    bool cloneMaterial = true;  // opaque materials are always copied

    void OnTriggerEnter(Collider& other) override;

private:
    std::vector<MaterialPtr> MaterialsToFade();
    void Finish();

    bool active = false;
};

}  // namespace Zelmor
