#pragma once

#include "framework/components/View.h"
#include "framework/meta_analytics/AnalyticsFacade.h"
#include "framework/meta_analytics/IAnalyticsObservable.h"

namespace Zelmor {

/// A `Base` that is observed while it is enabled. Its subclass adds the interfaces that say what there is to observe.
template <class Base>
class Observed : public Base, public virtual IAnalyticsObservable {
public:
    void OnEnable() override { AnalyticsFacade::AttachObservable(*this); }
    void OnDisable() override { AnalyticsFacade::DettachObservable(*this); }
};

using AnalyticsBehaviour = Observed<Component>;
template <class T>
using AnalyticsSingletonBehaviour = Observed<SingletonBehaviour<T>>;
template <class T>
using AnalyticsView = Observed<View<T>>;

/// A screen that shows and hides itself in its own way.
template <class T>
class MetaScopeSingletonBehaviour : public AnalyticsSingletonBehaviour<T>, public IMetaScopeAnalytics {
protected:
    /// Call each once `VisibilityState` has changed.
    virtual void OnShow(std::string_view callerFilePath = __builtin_FILE()) { AnnounceShown(callerFilePath); }
    virtual void OnHide() { AnnounceHidden(); }
};

/// A fading view whose every `Show` and `Hide` is reported, even one that changes nothing.
template <class T>
class MetaScopeView : public AnalyticsView<T>, public IMetaScopeAnalytics {
public:
    bool VisibilityState() const override { return this->IsVisible(); }

    void Show(std::string_view callerFilePath = __builtin_FILE()) override {
        AnalyticsView<T>::Show(callerFilePath);
        AnnounceShown(callerFilePath);
    }

    void Hide() override {
        AnalyticsView<T>::Hide();
        AnnounceHidden();
    }
};

}  // namespace Zelmor
