/*
 * Shares one host object among the routines handed in and counts them, so that the last to end
 * destroys it and a later call builds a new one.
 */
#include "framework/components/StaticRoutine.h"

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

void StaticRoutine::DoRoutine(Routine routine) {
    if (!mInstance) {
        const auto host = SceneObject::Create("StaticRoutine");
        host->KeepAcrossLoads();
        mInstance = host->AddComponent<StaticRoutine>();
    }
    mInstance->StartRoutine(mInstance->Perform(std::move(routine)));
}

Routine StaticRoutine::Perform(Routine routine) {
    ++routinesRunning;
    // An error that escaped here would skip the count below and leave the host standing.
    try {
        co_await routine;
    } catch (const std::exception&) {
        ReportCaughtError(typeid(*this));
    }
    if (--routinesRunning > 0) co_return;
    mInstance = nullptr;
    Destroy(Owner());
}

}  // namespace Zelmor
