#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

/// Runs routines for code that has no component of its own. The host survives scene loads and lasts until its last
/// routine has ended.
class StaticRoutine : public Component {
public:
    static void DoRoutine(Routine routine);

private:
    Routine Perform(Routine routine);

    static inline Ref<StaticRoutine> mInstance;
    int routinesRunning = 0;
};

}  // namespace Zelmor
