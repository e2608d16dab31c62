/*
 * Two small scene components. One runs the location service as a routine that writes its progress
 * to the on-screen console, checking once a second and giving up control in between. The other
 * places its object relative to a player on each frame step.
 */
#include "tools/TestSceneComponents.h"

#include "engine/core/Log.h"
#include "engine/device/Location.h"
#include "engine/scene/SceneObject.h"
#include "tools/ScrollingTextArea.h"

namespace Zelmor {

Routine TestLocationService::Locate() const {
    constexpr int kMostWaits = 20;
    Log::Info("location service start");
    console->Append("Starting location service", true);
    Location::Start();

    // This reaches 0 only when all 20 waits of one second are used up; a service that is ready at
    // once leaves it at 20.
    int waitsLeft = kMostWaits;
    for (; waitsLeft > 0 && Location::Status() == LocationStatus::Initializing; --waitsLeft) {
        console->Append("still initializing location", true);
        co_await Seconds(1);
    }

    // A service that is ready only after the last wait has still run out of time.
    if (waitsLeft == 0) {
        console->Append("Location Timed out", true);
    } else if (Location::Status() == LocationStatus::Failed) {
        console->Append("Unable to determine device location", true);
    } else {
        const LocationReading reading = Location::LastReading();
        console->Append(fmt::format("Location: {} {} {} {} {}", reading.latitude, reading.longitude, reading.altitude,
                                    reading.horizontalAccuracy, reading.timestamp),
                        true);
        Location::Stop();
    }
}

void Dance_mocap_04_follow_player::FrameStep() {
    const Vector3 position = player->Position();
    Log::Info("{}", position.x);
    // Height is fixed, so a jump of the player does not move this object.
    Owner().SetPosition({position.x + cameraDistance, cameraHeight, position.z});
}

}  // namespace Zelmor
