/*
 * Runs the cycle of timed bonus events from a single record, the last event's type and launch
 * time. Load restores it at creation, and whether an event runs, pauses or may begin follows from
 * the record's age. DoRefreshEvents decides once and then rests until OnSceneReloaded rearms it; a
 * launch replaces the record and saves it. On its way to storage the record turns from an enum and
 * a date into two numbers, and reading checks both steps back.
 */
#include "rewards/timed_events/TemporaryEventsManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/device/Calendar.h"
#include "engine/scene/SceneObject.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/storage/BinaryPrefs.h"
#include "framework/values/CurrentLevel.h"

namespace Zelmor {
namespace {

constexpr TemporaryEventType kLaunchable[] = {TemporaryEventType::GOLD_BONUS, TemporaryEventType::SPEED_BONUS,
                                              TemporaryEventType::FREE_SKIN};

}  // namespace

std::string TemporaryEventsSave::ToJson() const {
    const nlohmann::ordered_json json = {{"LastEventEventTypeIndex", LastEventEventTypeIndex},
                                         {"LastEventLaunchDate", LastEventLaunchDate}};
    return json.dump();
}

std::optional<TemporaryEventsSave> TemporaryEventsSave::FromJson(const std::string& text) {
    // With exceptions off, broken text gives a discarded value, which the object check below turns
    // away.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return {};
    try {
        // A missing key or a value of the wrong type throws, and the catch answers it like broken
        // text.
        return TemporaryEventsSave{json.at("LastEventEventTypeIndex").get<int>(),
                                   json.at("LastEventLaunchDate").get<std::int64_t>()};
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

TemporaryEventsSave TemporaryEventsState::ToSave() const {
    return {static_cast<int>(EventType), Calendar::Zone().ToBinary(Date)};
}

std::optional<TemporaryEventsState> TemporaryEventsState::FromSave(const TemporaryEventsSave& save) {
    const int type = save.LastEventEventTypeIndex;
    // NONE is the last enumerator, so 0 to 3 pass; the check has to come before the cast.
    if (type < 0 || type > static_cast<int>(TemporaryEventType::NONE)) return {};
    const std::optional<DateTime> date = Calendar::Zone().FromBinary(save.LastEventLaunchDate);
    if (!date) return {};
    return TemporaryEventsState{static_cast<TemporaryEventType>(type), *date};
}

void TemporaryEventsManager::OnCreated() {
    Instance = this;
    Load();
}

void TemporaryEventsManager::OnDestroy() {
    // Another manager may have taken over Instance by now, and its entry must stay.
    if (Instance == this) Instance = nullptr;
}

void TemporaryEventsManager::Load() {
    // Without a record the last event is long over.
    _lastEvent = {TemporaryEventType::GOLD_BONUS, DateTime()};
    const std::string text = BinaryPrefs::GetString(TemporaryEventsSave);
    if (text.empty()) return;
    const auto save = Zelmor::TemporaryEventsSave::FromJson(text);
    const auto state = save ? TemporaryEventsState::FromSave(*save) : std::nullopt;
    if (!state) {
        Log::Warning("The timed events' save cannot be read, so none is running: {}", text);
        return;
    }
    _lastEvent = *state;
}

void TemporaryEventsManager::Save() const {
    try {
        BinaryPrefs::SetString(TemporaryEventsSave, _lastEvent.ToSave().ToJson());
    } catch (const std::exception& failure) {
        Log::Error("Something went wrong in TemporaryEvents saving {}", failure.what());
    }
}

double TemporaryEventsManager::SecondsSinceLaunch() const {
    return (Calendar::Now() - _lastEvent.Date).TotalSeconds();
}

bool TemporaryEventsManager::IsEventActif(TemporaryEventType type) const {
    // The record outlives its event, so the type alone is not enough: at 300 seconds of duration,
    // an age of 299 counts and 300 does not.
    return ABTestHandler::instance && _lastEvent.EventType == type && SecondsSinceLaunch() < DurationInSeconds;
}

void TemporaryEventsManager::DoRefreshEvents() {
    if (!ABTestHandler::instance || _refreshDone) return;
    // Returns before _refreshDone is set, so a later call can still do the refresh.
    if (newItemPopup && newItemPopup->IsActiveSelf()) return;
    _refreshDone = true;
    const double elapsed = SecondsSinceLaunch();
    if (elapsed < DurationInSeconds) {
        OnTemporaryEventRefresh->Raise(_lastEvent.EventType, false);
        _hasSkipFirstShow = true;
        return;
    }
    // With the default times an event runs for 300 seconds, and none can follow until more than
    // 900 have passed since its launch.
    if (elapsed <= DurationInSeconds + MinDurationBetweenEvents) {
        OnTemporaryEventRefresh->Raise(TemporaryEventType::NONE, false);
        return;
    }
    const int level = CurrentLevel::Get();
    // The first refresh to get this far only sets the flag and launches nothing, even at a
    // sufficient level. No event is raised on this path.
    if (!std::exchange(_hasSkipFirstShow, true) || level < MinLevel) return;
    const float draw = Random::Value();
    // At exactly MinLevel the draw is ignored and an event begins; above it, a draw of 0.15
    // launches one and 0.5 does not.
    if (level != MinLevel && draw > PercentToAppear) {
        OnTemporaryEventRefresh->Raise(TemporaryEventType::NONE, false);
        return;
    }
    // Replaced before the event is raised, because listeners read the launch date through
    // LastEvent.
    _lastEvent = {kLaunchable[Random::Int(0, std::size(kLaunchable))], Calendar::Now()};
    OnTemporaryEventRefresh->Raise(_lastEvent.EventType, true);
    Save();
}

}  // namespace Zelmor
