#pragma once

#include "tools/modes/QuaddleUtils.h"

namespace Zelmor {

/// Shows the moon by day and the sun by night. A press only catches up with the stored switch; it does not flip it.
class ButtonNightMode : public Component {
public:
    Ref<SceneObject> imageNight;
    Ref<SceneObject> imageSun;

    static bool isNightMode() { return QuaddleUtils::isNightMode(); }
    static void SetIsNightMode(bool isOn) { QuaddleUtils::SetIsNightMode(isOn); }

    void StartStep() override { UpdateImages(); }
    void OnClickedNightMode() const { UpdateImages(); }

private:
    void UpdateImages() const {
        imageNight->SetActive(!isNightMode());
        imageSun->SetActive(isNightMode());
    }
};

}  // namespace Zelmor
