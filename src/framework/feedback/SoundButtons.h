#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

/// Gives the button on its object a click sound.
class ButtonOnClickedSound : public Component {
public:
    void OnCreated() override;

private:
    void PlayClick() const;
};

/// The player's sound switch. It hides itself if it starts before the A/B flags are settled.
class UIButtonSound : public Component {
public:
    /// Shown while sound is off.
    Ref<SceneObject> imageNO;

    void StartStep() override;
    void OnClicked() const;
    void UpdateImages() const;
};

}  // namespace Zelmor
