#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

// Places for services that the game does not use: remote configuration, notifications and cross-promotion of its own.
namespace Zelmor {

class Image;
class Text;

class RemoteConfig : public Component {
public:
    Ref<Asset> remoteConfigDataStore;
};

class RestClient : public Component {};

class NotificationHelper : public Component {};

/// The game schedules no notifications, so every request is dropped.
class NotifAndDailyRewardHelper : public Component {
public:
    static inline Ref<NotifAndDailyRewardHelper> instance;

    Ref<NotificationHelper> notificationHelper;

    void ResetAllNotifications() const {}
    void ScheduleNotif(int /*hours*/, int /*minutes*/, int /*seconds*/, const std::string& /*title*/,
                       const std::string& /*body*/, const std::string& /*subtitle*/) const {}
    void ScheduleNotifWheelOfFortune(int /*hours*/, int /*minutes*/, int /*seconds*/) const {}
};

class CrossPromo : public Component {};

class AdviewCrossPromo : public Component {};

class GameNameCrossPromo : public Component {
public:
    Ref<Text> text;
};

class RawImageCrossPromo : public Component {
public:
    Ref<Image> rawImage;
};

}  // namespace Zelmor
