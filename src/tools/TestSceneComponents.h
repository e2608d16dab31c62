#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

class ScrollingTextArea;

/// Starts the device's location service and reports how that went.
class TestLocationService : public Component {
public:
    Ref<ScrollingTextArea> console;

    void StartStep() override { StartRoutine(Locate()); }

private:
    Routine Locate() const;
};

/// Keeps a camera beside a player, at a height of its own.
class Dance_mocap_04_follow_player : public Component {
public:
    Ref<SceneObject> player;
    float cameraHeight = 10;
    float cameraDistance = 5;

    void FrameStep() override;
};

class CustomEditorDuplicator : public Component {};
class DrawNormals : public Component {};

}  // namespace Zelmor
