#include "framework/meta_analytics/AnalyticsBootStrapper.h"

#include "framework/meta_analytics/AnalyticsFacade.h"
#include "framework/meta_analytics/AnalyticsObserver.h"
#include "framework/meta_analytics/RavelinSettings.h"

namespace Zelmor {

void AnalyticsBootStrapper::OnCreated() {
    if (!RavelinSettings::Data()->IsAnalyticsEnable) return;
    AnalyticsFacade::Observers observers;
    observers.push_back(std::make_unique<MetaScopeAnalyticsObserver>());
    observers.push_back(std::make_unique<MetaCollectAnalyticsObserver>());
    observers.push_back(std::make_unique<MetaRVAnalyticsObserver>());
    AnalyticsFacade::FillObservers(std::move(observers));
}

}  // namespace Zelmor
