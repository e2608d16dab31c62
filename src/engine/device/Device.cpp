/*
 * Holds the device's facts and its hardware, counts pictures, and notes each web page in the
 * journal before passing it on.
 */
#include "engine/device/Device.h"

#include "engine/core/Time.h"
#include "engine/device/Journal.h"

namespace Zelmor {

// A null pointer is replaced by the base `Hardware`, so `Outputs` can dereference without a test.
Device::Device(DeviceFacts facts, std::shared_ptr<Hardware> hardware)
    : facts(std::move(facts)), hardware(hardware ? std::move(hardware) : std::make_shared<Hardware>()) {}

std::string Device::AppVersion() {
    return ZELMOR_VERSION;
}

std::int64_t Device::PictureCount() {
    // With 600 game frames and 20 unseen ones this gives 580.
    return Time::FrameCount() - Get().unseenFrames;
}

void Device::OpenUrl(const std::string& url) {
    Journal::Record(JournalKind::Url, url);
    Get().hardware->OpenUrl(url);
}

}  // namespace Zelmor
