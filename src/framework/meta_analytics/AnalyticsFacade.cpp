#include "framework/meta_analytics/AnalyticsFacade.h"

#include <optional>

#include "engine/core/PerRun.h"
#include "framework/meta_analytics/AnalyticsObserver.h"

namespace Zelmor {
namespace {

PerRun<std::optional<AnalyticsFacade::Observers>> installed;
PerRun<std::vector<Ref<Component>>> earlyBindings;

void ForEachObserverOf(Component& observable, void (AnalyticsObserver::*operation)(Component&)) {
    for (const auto& observer : installed->value()) {
        if (observer->IsCandidate(observable)) (*observer.*operation)(observable);
    }
}

}  // namespace

void AnalyticsFacade::FillObservers(Observers observers) {
    if (IsInitialized()) return;
    *installed = std::move(observers);
    for (const Ref<Component>& observable : std::exchange(*earlyBindings, {})) {
        if (observable) AttachObservable(*observable);
    }
}

bool AnalyticsFacade::IsInitialized() {
    return installed->has_value();
}

void AnalyticsFacade::AttachObservable(Component& observable) {
    DettachObservable(observable);
    if (IsInitialized()) {
        ForEachObserverOf(observable, &AnalyticsObserver::Bind);
    } else {
        earlyBindings->emplace_back(observable);
    }
}

void AnalyticsFacade::DettachObservable(Component& observable) {
    if (IsInitialized()) {
        ForEachObserverOf(observable, &AnalyticsObserver::Unbind);
    } else {
        std::erase_if(*earlyBindings, [&](const Ref<Component>& queued) { return !queued || queued == &observable; });
    }
}

}  // namespace Zelmor
