#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// Shows the one of two upgrade buttons that won its test.
class UpgradeButtonABTestSelector : public Component {
public:
    Ref<SceneObject> ArmsButton;
    Ref<SceneObject> AirShipButton;

    void StartStep() override { RefreshABTest(); }

    void RefreshABTest() const {
        ArmsButton->SetActive(true);
        AirShipButton->SetActive(false);
    }
};

}  // namespace Zelmor
