#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/settings/SOSingleton.h"

namespace Zelmor {

/// The settings hub. It installs the settings singletons and settles the language as it is created; then it gives
/// remote configuration its time, has the A/B flags derived, and moves on to the services scene.
class SO : public Component {
public:
    /// Installed last, in this order: they stand, whatever other assets of their classes exist.
    std::vector<Ref<SOSSingletonBase>> settings;

    /// Calls `INIT` on every settings asset that there is.
    static void INIT();

    void OnCreated() override;
    void StartStep() override { StartRoutine(Boot()); }
    void OnABTestHandlerInitialized() const;

private:
    Routine Boot();
};

}  // namespace Zelmor
