#pragma once

#include "engine/scene/Resources.h"

namespace Zelmor {

class RavelinSettingsData : public Asset {
public:
    /// The switch of all the meta analytics.
    bool IsAnalyticsEnable = true;
};

class RavelinSettings {
public:
    static constexpr std::string_view dataPath = "RavelinSettings";

    static Ref<RavelinSettingsData> Data() { return Resources::Load<RavelinSettingsData>(dataPath); }
};

}  // namespace Zelmor
