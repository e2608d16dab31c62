#pragma once

#include "engine/scene/Component.h"

// Small components of the race's canvases.
namespace Zelmor {

class Text;

/// A cover that hides the interface while it is set up, and fades away for good when loading starts.
class CanvasFixBlueBackgroundShopAtRun : public Component {
public:
    void OnUILoadingAnimStart();
};

/// Shows a dock only while a rewarded video is there to be watched. It looks every two seconds of game time.
class RVRoutineRefresher : public Component {
public:
    Ref<SceneObject> RVDock;

    void OnEnable() override { routine = StartRoutine(Refresh()); }
    void OnDisable() override { routine.Stop(); }

private:
    Routine Refresh() const;

    RoutineHandle routine;
};

class ButtonNoThanksVisibility : public Component {
public:
    Ref<Text> text;
};

}  // namespace Zelmor
