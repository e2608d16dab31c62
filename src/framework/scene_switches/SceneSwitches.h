#pragma once

#include <vector>

#include "framework/components/TXBehaviour.h"
#include "framework/values/GlobalValues.h"

// One-purpose components that do their work once.
namespace Zelmor {

class Renderer;

/// Deactivates its object if the condition holds in its first frame.
class DisableIf : public Component {
public:
    Ref<GlobalBool> condition;

    void FrameStep() override;
};

class SceneObjectsToActivateAtStart : public Component {
public:
    std::vector<Ref<SceneObject>> toActivate;

    void StartStep() override;
};

class SceneObjectsToDesactivateAtStart : public Component {
public:
    std::vector<Ref<SceneObject>> toDesactivate;

    void StartStep() override;
};

/// Lets code reach a scene object through an asset.
class DORefSceneObjectInGlobalSceneObject : public Component {
public:
    Ref<SceneObject> sceneObjectToRegInGlobalSceneObject;
    Ref<GlobalSceneObject> globalGO;

    void OnCreated() override { globalGO->value = sceneObjectToRegInGlobalSceneObject; }
};

class DisableScriptIfOldDevice : public Component {
public:
    Ref<GlobalBool> isOldDevice;
    std::vector<Ref<Component>> scripts;

    void OnCreated() override;
};

class DisableRendererAtStart : public Component {
public:
    Ref<Renderer> myRenderer;

    void OnCreated() override;
};

class DontDestroyMeOnLoad : public Component {
public:
    void OnCreated() override { Owner().KeepAcrossLoads(); }
};

/// Starts the game over from the boot loader.
class EmptySceneScript : public Component {
public:
    void StartStep() override;
};

/// Jumps to the settings hub.
class FakeScene : public Component {
public:
    void OnCreated() override;
};

/// Base of whatever clears props away behind the racers.
class DestroyerBase : public TXBehaviour {
public:
    int PORTION_END_POSITION = 0;
};

/// Markers without behaviour.
class DisableIfAndroid : public Component {};
class TXIMages : public Component {};
class FadeSample : public Component {};

}  // namespace Zelmor
