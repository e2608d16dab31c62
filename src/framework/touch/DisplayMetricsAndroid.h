#pragma once

#include "engine/device/Device.h"
#include "engine/render/Screen.h"

namespace Zelmor {

/// The display in Android's terms, on any platform. Its pixels are taken to be square, and its text to be unscaled.
class DisplayMetricsAndroid {
public:
    static int WidthPixels() { return Screen::Width(); }
    static int HeightPixels() { return Screen::Height(); }
    static float XDPI() { return Device::Dpi(); }
    static float YDPI() { return Device::Dpi(); }
    static int DensityDPI() { return RoundToInt(Device::Dpi()); }
    static float Density() { return Device::Dpi() / kBaselineDpi; }
    static float ScaledDensity() { return Density(); }

private:
    static constexpr float kBaselineDpi = 160;
};

}  // namespace Zelmor
