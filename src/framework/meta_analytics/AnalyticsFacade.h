#pragma once

#include <memory>
#include <vector>

namespace Zelmor {

class AnalyticsObserver;
class Component;

/// Where observable components meet the observers. One that comes before the observers waits for them.
class AnalyticsFacade {
public:
    using Observers = std::vector<std::unique_ptr<AnalyticsObserver>>;

    /// Only the first call counts.
    static void FillObservers(Observers observers);
    static bool IsInitialized();

    /// However often a component is attached, it is observed once.
    static void AttachObservable(Component& observable);
    static void DettachObservable(Component& observable);
};

}  // namespace Zelmor
