#pragma once

#include "framework/components/TXBehaviour.h"

// Small components that move their object.
namespace Zelmor {

class Camera;

class ConstantRotation : public Component {
public:
    float rotSpeed = 0;  // degrees a second
    Vector3 axis = kUp;  // in its own space
    bool rot = false;
    bool randomizeDirection = false;  // at each enabling

    void OnEnable() override;
    void Go() { rot = true; }
    void Stop() { rot = false; }
    void SetSpeed(float aSpeed) { rotSpeed = aSpeed; }
    void ONFixedUpdate(bool gameIsStarted);
};

class LookAtCamera : public Component {
public:
    void StartStep() override;
    void FrameStep() override;

private:
    Ref<Camera> mainCamera;
};

/// A flag that is hidden until it swings up, once.
class Flag : public TXBehaviour {
public:
    float rotationHidded = 0;  // both about z
    float rotationShowned = 0;
    Ref<SceneObject> transformToAnimate;

    void OnCreated() override;
    void SHOW();

private:
    bool isShowned = false;
};

}  // namespace Zelmor
