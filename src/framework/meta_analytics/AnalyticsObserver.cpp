#include "framework/meta_analytics/AnalyticsObserver.h"

#include "engine/core/Random.h"
#include "framework/meta_analytics/RavelinSettings.h"
#include "framework/storage/BinaryPrefs.h"
#include "publisher/Publisher.h"

namespace Zelmor {
namespace {

constexpr const char* kModuleName = "module_name";
/// These two are also keys of the file store.
constexpr const char* kModuleOpenId = "module_open_id";
constexpr const char* kModuleOpenCount = "module_open_count";

EventProperties::value_type LastOpenId() {
    return {kModuleOpenId, BinaryPrefs::GetInt(kModuleOpenId)};
}

}  // namespace

void AnalyticsObserver::TrackEvent(const std::string& name, const EventProperties& properties) const {
    if (RavelinSettings::Data()->IsAnalyticsEnable) Publisher::TrackCustomEvent(name, properties, EventType());
}

void MetaScopeAnalyticsObserver::Bind(Component& observable) {
    Watched(observable).showStateChanged.Add(this, &MetaScopeAnalyticsObserver::OnShowStateChanged);
}

void MetaScopeAnalyticsObserver::OnShowStateChanged(const IMetaScopeAnalytics& screen) const {
    const std::string name = screen.ModuleName();
    if (!screen.VisibilityState()) {
        TrackEvent("meta_rvm_close", {{kModuleName, name}, LastOpenId()});
        return;
    }
    BinaryPrefs::SetInt(kModuleOpenId, static_cast<int>(Random::StreamForLooks().Next()));
    const int count = BinaryPrefs::Increment(name + "_" + kModuleOpenCount);
    TrackEvent("meta_rvm_open",
               {{kModuleName, name}, LastOpenId(), {kModuleOpenCount, count}, {"source", screen.OpenningSource}});
}

void MetaCollectAnalyticsObserver::Bind(Component& observable) {
    Watched(observable).packCollected.Add(this, &MetaCollectAnalyticsObserver::OnPackCollected);
    Watched(observable).itemCollected.Add(this, &MetaCollectAnalyticsObserver::OnItemCollected);
}

void MetaCollectAnalyticsObserver::Unbind(Component& observable) {
    Watched(observable).packCollected.RemoveAll(this);
    Watched(observable).itemCollected.RemoveAll(this);
}

void MetaCollectAnalyticsObserver::OnPackCollected(int packId, const std::string& packName,
                                                   const std::string& source) const {
    TrackEvent("meta_pack_collected",
               {{"pack_name", packName}, {"pack_id", packId}, {kModuleName, source}, LastOpenId()});
}

void MetaCollectAnalyticsObserver::OnItemCollected(int itemId, int packId, const std::string& itemName, int amount,
                                                   const std::string& source) const {
    TrackEvent("meta_item_collected", {{"item_name", itemName},
                                       {"item_id", itemId},
                                       {"pack_id", packId},
                                       {"item_quantity", amount},
                                       {kModuleName, source},
                                       LastOpenId()});
}

void MetaRVAnalyticsObserver::Bind(Component& observable) {
    Watched(observable).onRVCompleted.Add(this, &MetaRVAnalyticsObserver::OnRVCompleted);
}

void MetaRVAnalyticsObserver::OnRVCompleted(const IMetaRVAnalytics& source, bool wasWatched) const {
    if (wasWatched) TrackEvent("meta_rv_watched", {LastOpenId(), {"rv_type", NameOf(source.RVType())}});
}

}  // namespace Zelmor
