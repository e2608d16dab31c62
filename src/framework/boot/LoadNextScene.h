#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// Holds the game in its first scene until the publisher's SDK has started, well or badly.
class LoadNextScene : public Component {
public:
    /// Shown from then on, if there is one.
    Ref<SceneObject> loadingUI;

    void StartStep() override;

private:
    void OnSdkStarted() const;
};

}  // namespace Zelmor
