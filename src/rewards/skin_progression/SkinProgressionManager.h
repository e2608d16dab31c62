#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace Zelmor {

class Skin;

/// Counts the won levels towards the next "progression" skin, ten to a skin, and chooses that skin.
class SkinProgressionManager {
public:
    static constexpr std::string_view SkinProgressionSave = "MarrowbySkinProgressionSave";
    static constexpr int StepsNeeded = 10;

    /// From the chest room's pages while they keep three skins to offer, else from the video pages; none without the
    /// progression flag or with nothing left.
    static Ref<Skin> GetNextSkin();
    /// 0 to 9.
    static int Step();
    /// Moves one step, back to 0 after the last, and saves.
    static void DoProgress();
    static float ProgressPercent() { return static_cast<float>(Step()) / StepsNeeded; }
};

}  // namespace Zelmor
