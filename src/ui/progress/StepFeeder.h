#pragma once

#include "engine/scene/Component.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class UIPanelInGame;

/// Cuts the race into steps for the widgets that know no fractions. The last step is left to the finish line.
class StepFeeder : public Component {
public:
    static constexpr int kSteps = 10;

    Ref<UIPanelInGame> panel;
    Ref<GlobalFloat> playerProgress;

    /// Passes the call on to the panel, with a step count of its own if the widget needs one.
    void Init(int currentLevel, int steps);
    void OnUpdate(bool gameHasStarted);

private:
    int stepsFed = 0;
};

}  // namespace Zelmor
