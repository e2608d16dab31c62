/*
 * Reads and writes the two gradient colours of the race's sky material, and moves a marker along
 * with the thumb. The colours live in the material alone, so GlobalVariables::instance has to
 * exist before they are read or painted. ShowThumbTracking finds the joystick and sets the switch
 * that AfterFrameStep tests each frame.
 */
#include "tools/testapp/CreativeTest.h"

#include "engine/scene/World.h"
#include "framework/touch/TXJoystickInterface.h"
#include "race/GlobalVariables.h"

namespace Zelmor {
namespace {

constexpr std::string_view kTop = "_Color2";
constexpr std::string_view kBottom = "_Color1";

}  // namespace

void CreativeTest::AfterFrameStep() {
    // The marker follows only while tracking is on and the thumb is down; otherwise it is parked
    // far off instead of staying at the last touch.
    const bool follows = joystick && showThumbTracking && joystick->touchDown;
    const Vector3 spot = follows ? Vector3(joystick->joystickPos, 0) : kParked;
    if (playerTrackingPoint) playerTrackingPoint->SetPosition(spot);
}

MaterialPtr CreativeTest::skyboxMat() {
    return GlobalVariables::instance->skyboxMat;
}

Color CreativeTest::GetTopGradientColor() {
    INIT();
    return skyboxMat()->GetColor(kTop);
}

Color CreativeTest::GetBottomGradientColor() {
    INIT();
    return skyboxMat()->GetColor(kBottom);
}

void CreativeTest::ChangeBackGroundGradient(std::optional<Color> topColor, std::optional<Color> bottomColor) {
    if (!topColor || !bottomColor) return;
    INIT();
    skyboxMat()->SetColor(kTop, *topColor);
    skyboxMat()->SetColor(kBottom, *bottomColor);
}

void CreativeTest::ChangeBackGroundColor(Color color) {
    INIT();
    skyboxMat()->SetColor(kTop, color);
    skyboxMat()->SetColor(kBottom, color);
}

void CreativeTest::ShowThumbTracking(bool showThumb) {
    INIT();
    if (!joystick) joystick = World::FindFirst<TXJoystick>();
    showThumbTracking = showThumb;
    if (playerTrackingPoint) playerTrackingPoint->SetActive(showThumb);
}

}  // namespace Zelmor
