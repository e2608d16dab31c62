/*
 * Holds the default colours of three kinds of button, with one shared settings object for each
 * kind.
 */
#pragma once

#include "engine/core/Color.h"
#include "framework/settings/SOSingleton.h"

namespace Zelmor {

/// For the replay button too.
class ButtonNextLevelSettings : public SOSingleton<ButtonNextLevelSettings> {
public:
    Color buttonNextLevelOulineColor = kWhite;
    Color buttonNextLevelTextColor = kWhite;
    // Channels run red, green, blue, alpha from 0 to 1, so this is opaque magenta.
    Color buttonNextLevelMainColor{1, 0, 1, 1};
};

class ButtonRvClaimSettings : public SOSingleton<ButtonRvClaimSettings> {
public:
    Color buttonRvCLaimOulineColor = kWhite;
    Color buttonRvCLaimTextColor = kWhite;
    Color buttonRvCLaimMainColor{1, 0, 1, 1};
};

class ButtonStartSettings : public SOSingleton<ButtonStartSettings> {
public:
    bool largeButtonStart = true;
    Color buttonStartOulineColor = kWhite;
    Color buttonStartTextColor = kWhite;
    Color buttonStartMainCOlor{1, 0, 1, 1};
};

}  // namespace Zelmor
