#pragma once

#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "engine/device/DeviceFacts.h"
#include "engine/device/Hardware.h"
#include "engine/device/Language.h"

namespace Zelmor {

/// The phone, or whatever stands in for one.
class Device : public Service<Device> {
public:
    /// With no hardware the device is silent and still.
    Device(DeviceFacts facts, std::shared_ptr<Hardware> hardware);

    /// Needs no engine.
    static std::string AppVersion();
    static Language SystemLanguage() { return LanguageOfLocale(Facts().locale); }
    static int SystemLevel() { return Facts().systemLevel; }
    static float Dpi() { return Facts().dpi; }
    static bool IsPhone() { return Facts().platform != Platform::Desktop; }
    /// Some network is there; `ReachabilityVerifier` tells whether it leads anywhere.
    static bool IsOnline() { return Facts().isOnline; }
    static bool SupportsVibration() { return Facts().supportsVibration; }
    static const DeviceFacts& Facts() { return Get().facts; }

    /// The most pictures a second; below 1, one for every game frame.
    static int TargetFrameRate() { return Get().targetFrameRate; }
    static void SetTargetFrameRate(int picturesPerSecond) { Get().targetFrameRate = picturesPerSecond; }

    /// Since launch. It falls behind the count of game frames when the display cannot keep up.
    static std::int64_t PictureCount();

    /// Opens a web page in the browser.
    static void OpenUrl(const std::string& url);

    Hardware& Outputs() const { return *hardware; }
    void NoteUnseenFrame() { ++unseenFrames; }
    void SetOnline(bool online) { facts.isOnline = online; }

private:
    DeviceFacts facts;
    std::shared_ptr<Hardware> hardware;
    int targetFrameRate = 60;
    std::int64_t unseenFrames = 0;
};

}  // namespace Zelmor
