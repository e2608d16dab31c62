/*
 * Gathers the look and the tuning numbers of the fever gauge in one shared object, together with
 * one field of run-time state, the gauge's level.
 */
#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "framework/settings/SOSingleton.h"

namespace Zelmor {

class Sprite;

class FeverSettings : public SOSingleton<FeverSettings> {
public:
    // Both pictures are null until assigned; a `shared_ptr` can hold `Sprite` though it is just
    // declared here.
    std::shared_ptr<Sprite> gradientFever;
    std::shared_ptr<Sprite> feverIcon;
    bool triggerFeverWithButton = false;
    float incrementalValue = 0.25F;
    float incrementalSmoothSpeed = 1;
    float decrementalSpeed = 0.1F;
    float decrementalSpeedAcceleration = 0.1F;
    float timeStamp = 0.5F;
    float fadeSpeed = 0.25F;
    float acceptableValueToTriggerFever = 0.95F;
    float giveALittleBitFeverAt0 = 0.1F;
    Color feverBarBack = kWhite;
    Color feverBarBorder = kBlack;
    Color feverBarTextColor = kWhite;
    Color feverButtonBorderColor = kBlack;
    Color feverButtonBackColor = kWhite;
    Color feverButtonRayonColor = kWhite;
    // Red 255, green 235, blue 4: a yellow.
    Color feverButtonIconColor = Color::Hex(0xFFEB04);
    /// The gauge writes its level here.
    float currentValue = 0;
};

}  // namespace Zelmor
