#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/DateTime.h"
#include "engine/scene/Component.h"
#include "framework/events/TXGameEvent.h"
#include "rewards/timed_events/TemporaryEventType.h"

namespace Zelmor {

/// The stored form of the last event.
struct TemporaryEventsSave {
    int LastEventEventTypeIndex = 0;
    /// The launch in the binary date form.
    std::int64_t LastEventLaunchDate = 0;

    std::string ToJson() const;
    static std::optional<TemporaryEventsSave> FromJson(const std::string& text);
};

struct TemporaryEventsState {
    TemporaryEventType EventType = TemporaryEventType::GOLD_BONUS;
    /// The launch, on the device's local clock.
    DateTime Date;

    TemporaryEventsSave ToSave() const;
    /// Nothing for a type or a date that cannot be.
    static std::optional<TemporaryEventsState> FromSave(const TemporaryEventsSave& save);
};

/// Decides at each level's start whether a short bonus event runs, has ended or begins now, and announces it. It
/// lasts for the run; the last event is saved.
class TemporaryEventsManager : public Component {
public:
    static constexpr std::string_view TemporaryEventsSave = "MarrowbyTemporaryEventsSave";
    static inline Ref<TemporaryEventsManager> Instance;

    /// The type, and whether it has only just begun.
    Ref<TXGameEventTemporaryEventTypeBool> OnTemporaryEventRefresh;
    int DurationInSeconds = 300;
    int MinDurationBetweenEvents = 600;
    int MinLevel = 6;
    float PercentToAppear = 0.2F;
    /// While it is up, the refresh waits.
    Ref<SceneObject> newItemPopup;

    void OnCreated() override;
    void OnDestroy() override;

    void DoRefreshEvents();
    void OnSceneReloaded() { _refreshDone = false; }
    bool IsEventActif(TemporaryEventType type) const;
    const TemporaryEventsState& LastEvent() const { return _lastEvent; }

private:
    void Load();
    void Save() const;
    double SecondsSinceLaunch() const;

    TemporaryEventsState _lastEvent;
    bool _hasSkipFirstShow = false;
    bool _refreshDone = false;
};

}  // namespace Zelmor
