#pragma once

#include "engine/canvas/text/Text.h"
#include "engine/core/Transient.h"
#include "engine/device/Calendar.h"
#include "framework/time/Timer.h"

namespace Zelmor {

/// A clock: writes the time of day into its text every second.
class ActualTime : public Component {
public:
    Ref<Text> text;

    void OnCreated() override { timer->Looped.Add(this, &ActualTime::ShowTime); }
    void OnEnable() override { timer->Start(1); }
    void OnDisable() override { timer->Stop(); }

private:
    void ShowTime() const { text->SetText(Calendar::Now().ToTimeString()); }

    Transient<LoopingTimer> timer;
};

}  // namespace Zelmor
