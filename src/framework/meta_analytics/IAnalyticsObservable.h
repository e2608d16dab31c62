#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

// What the shop, the reward screens and the video buttons declare themselves to be. They send no analytics: they raise
// these events, and the observers behind `AnalyticsFacade` do the sending.
namespace Zelmor {

class IAnalyticsObservable {
public:
    virtual ~IAnalyticsObservable() = default;
};

class IMetaScopeAnalytics;
using MetaViewShowEvent = Event<IMetaScopeAnalytics&>;

/// A screen that opens and closes.
class IMetaScopeAnalytics : public virtual IAnalyticsObservable {
public:
    MetaViewShowEvent showStateChanged;
    /// Who opened it last.
    std::string OpenningSource;

    virtual bool VisibilityState() const = 0;
    virtual std::string ModuleName() const = 0;

protected:
    /// The source becomes the base name of the caller's file.
    void AnnounceShown(std::string_view callerFilePath);
    void AnnounceHidden() { showStateChanged.Invoke(*this); }
};

enum class RewardedVideoType { Other, MultiplyReward, Revive, SkipLevel, BoostAtStart, GetReward };

/// As written in the enum.
std::string NameOf(RewardedVideoType type);

class IMetaRVAnalytics;
/// The bool says whether the video was watched to its end.
using RVEvent = Event<IMetaRVAnalytics&, bool>;

/// Something that plays rewarded videos.
class IMetaRVAnalytics : public virtual IAnalyticsObservable {
public:
    RVEvent onRVCompleted;

    virtual RewardedVideoType RVType() const = 0;
};

/// Something that hands out packs and items.
class IMetaCollectorAnalytics : public virtual IAnalyticsObservable {
public:
    /// Pack id, pack name, source.
    Event<int, std::string, std::string> packCollected;
    /// Item id, pack id, item name, amount, source.
    Event<int, int, std::string, int, std::string> itemCollected;
};

}  // namespace Zelmor
