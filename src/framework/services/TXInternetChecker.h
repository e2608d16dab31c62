#pragma once

#include <string>

#include "framework/events/TXGameEvent.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class Text;

/// Keeps a flag of whether the internet can be reached: by the device's word at first, then by the SDK wrapper's
/// reports.
class TXInternetChecker : public Component {
public:
    static inline Ref<TXInternetChecker> instance;

    /// Raised for every report of the wrapper.
    Ref<TXGameEventBool> OnInternetStatusChanged;
    Ref<GlobalBool> InternetStatus;
    /// A message for the player.
    Ref<SceneObject> canvasGO;
    Ref<Text> text;

    void OnCreated() override;
    void StartStep() override;

    void UpdateTextInfo(const std::string& message) const;
    void Hide() const;
    void OnRaceStarted() const { Hide(); }

private:
    void FollowWrapper();
    void TakeReport(bool isOnline) const;
};

}  // namespace Zelmor
