/*
 * Declares settings singletons that add no behaviour of their own to `SOSingleton`; one of them
 * also carries a reference to an integer preference.
 */
#pragma once

#include "framework/settings/SOSingleton.h"
#include "framework/values/GlobalPlayerPrefs.h"

// Settings assets that only install themselves.
namespace Zelmor {

class RemoteConfigDefaultValue : public SOSingleton<RemoteConfigDefaultValue> {};

class AnalyticsEventValidator : public SOSingleton<AnalyticsEventValidator> {
public:
    Ref<GlobalPlayerPrefsInt> totalLoseCount;
};

class CustomWindowsWithAssetIWantToAddToFavorite : public SOSingleton<CustomWindowsWithAssetIWantToAddToFavorite> {};

}  // namespace Zelmor
