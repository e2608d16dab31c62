/*
 * Holds the app's name, version and identifiers, with two sets of frame timings of which
 * `SetFpsSettigns` applies one.
 */
#pragma once

#include <string>

#include "framework/settings/SOSingleton.h"

namespace Zelmor {

struct FpsSettings {
    int targetFrameRate = 60;
    float fixedDeltaTime = 1.0F / 60;
    // Both times are in seconds. With these defaults the longest frame spans 20 fixed steps, as
    // 1/3 divided by 1/60 is 20.
    float maximumDeltaTime = 1.0F / 3;
};

/// The app's identity and frame rates.
class TXQuennetSettings : public SOSingleton<TXQuennetSettings> {
public:
    std::string _nameDefault;
    std::string bundleVersion = "1.0.0";
    std::string bundleIdentifierDefault = "com.example.game";
    std::string Android_appId;

    bool overrideFpsSettings = true;
    FpsSettings _60fps;
    FpsSettings _30fps;  // for an old device

    const std::string& _name() const { return _nameDefault; }
    const std::string& bundleId() const { return bundleIdentifierDefault; }
    const std::string& appId() const { return Android_appId; }

    void SetFpsSettigns(bool isOldDevice) const;
};

}  // namespace Zelmor
