/*
 * Keeps the shared internet flag and shows or hides the message canvas. The flag starts as false,
 * takes the device's answer once in `StartStep`, and then changes with each report from
 * `TXQuennet`, which is also raised as an event.
 */
#include "framework/services/TXInternetChecker.h"

#include "engine/canvas/text/Text.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "framework/services/TXQuennet.h"

namespace Zelmor {

void TXInternetChecker::OnCreated() {
    instance = this;
    InternetStatus->value = false;
    Hide();
}

void TXInternetChecker::StartStep() {
    if (Device::IsOnline()) InternetStatus->value = true;
    Scenes::ActiveChanged().Add(this, &TXInternetChecker::FollowWrapper);
}

void TXInternetChecker::UpdateTextInfo(const std::string& message) const {
    canvasGO->SetActive(true);
    text->SetText(message);
}

void TXInternetChecker::Hide() const {
    canvasGO->SetActive(false);
}

void TXInternetChecker::FollowWrapper() {
    // The wrapper may not exist yet, so this tries again at each change of scene, and stops
    // listening once it has subscribed.
    if (!TXQuennet::isInit()) return;
    Scenes::ActiveChanged().Remove(this, &TXInternetChecker::FollowWrapper);
    TXQuennet::instance->OnNetVerified.Add(this, &TXInternetChecker::TakeReport);
}

void TXInternetChecker::TakeReport(bool isOnline) const {
    InternetStatus->value = isOnline;
    OnInternetStatusChanged->Raise(isOnline);
}

}  // namespace Zelmor
