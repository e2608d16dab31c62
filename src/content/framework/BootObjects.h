#pragma once

#include "engine/scene/SceneObject.h"

// The framework's objects that last for the run. The cohort picker's restart spares roots by their names.
namespace Zelmor {

class ABTestHandler;
class LevelManagerInterface;
class SO;

/// Services that must outlive such a restart go under the hub's object.
Ref<SO> AddSettingsHub();
Ref<ABTestHandler> AddABTestHandler(const Ref<LevelManagerInterface>& levelList);
void AddFrameDispatchers();
void AddFadeManager(const Ref<SceneObject>& parent);
void AddInternetChecker(const Ref<SceneObject>& parent);
void AddSdkWrapper();

}  // namespace Zelmor
