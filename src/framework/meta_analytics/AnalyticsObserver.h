#pragma once

#include "engine/device/EventProperties.h"
#include "engine/scene/Component.h"
#include "framework/meta_analytics/IAnalyticsObservable.h"

namespace Zelmor {

/// Turns the events of one kind of observable into analytics events.
class AnalyticsObserver : public Object {
public:
    virtual bool IsCandidate(const Component& observable) const = 0;
    /// Only for a candidate.
    virtual void Bind(Component& observable) = 0;
    virtual void Unbind(Component& observable) = 0;

protected:
    virtual std::string EventType() const = 0;
    /// Sends nothing while the settings have analytics off.
    void TrackEvent(const std::string& name, const EventProperties& properties) const;
};

template <class TypeWatched>
class MetaObserver : public AnalyticsObserver {
public:
    bool IsCandidate(const Component& observable) const override {
        return dynamic_cast<const TypeWatched*>(&observable) != nullptr;
    }

protected:
    static TypeWatched& Watched(Component& observable) { return dynamic_cast<TypeWatched&>(observable); }
    std::string EventType() const override { return "meta"; }
};

/// Each opening of a screen gets a new id, which every later event carries, whichever screen it comes from.
class MetaScopeAnalyticsObserver : public MetaObserver<IMetaScopeAnalytics> {
public:
    void Bind(Component& observable) override;
    void Unbind(Component& observable) override { Watched(observable).showStateChanged.RemoveAll(this); }

private:
    void OnShowStateChanged(const IMetaScopeAnalytics& screen) const;
};

class MetaCollectAnalyticsObserver : public MetaObserver<IMetaCollectorAnalytics> {
public:
    void Bind(Component& observable) override;
    void Unbind(Component& observable) override;

private:
    void OnPackCollected(int packId, const std::string& packName, const std::string& source) const;
    void OnItemCollected(int itemId, int packId, const std::string& itemName, int amount,
                         const std::string& source) const;
};

class MetaRVAnalyticsObserver : public MetaObserver<IMetaRVAnalytics> {
public:
    void Bind(Component& observable) override;
    void Unbind(Component& observable) override { Watched(observable).onRVCompleted.RemoveAll(this); }

private:
    void OnRVCompleted(const IMetaRVAnalytics& source, bool wasWatched) const;
};

}  // namespace Zelmor
