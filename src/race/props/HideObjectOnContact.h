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

    void StartStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    /// A material of the renderers, and the one that fades in its place: a transparent copy, or itself.
    struct Fade {
        MaterialPtr original;
        MaterialPtr faded;
    };

    void PrepareFades();
    void Finish();

    std::vector<Fade> fades;  // made before the race, so that a contact makes nothing
    bool active = false;
};

}  // namespace Zelmor
