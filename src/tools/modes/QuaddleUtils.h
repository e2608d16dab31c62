/*
 * Static helpers without state of their own: prices, vector tests, the showing and hiding of
 * canvas groups, and a night mode flag kept in the stored settings. The public pairs share one
 * private method each, so a rule has a single place to change.
 */
#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/StoredSettings.h"

namespace Zelmor {

/// Small helpers of the secondary modes.
class QuaddleUtils {
public:
    static constexpr int Price_start = 150;
    static constexpr int Price_evolved = 50;
    static constexpr int Price_evolved2 = 150;
    static constexpr int Price_step = 1;
    static constexpr int Price_step2 = 1;

    static Vector3 Divide(Vector3 a, Vector3 b) { return a / b; }

    /// Level with the reference counts as behind it.
    static bool IsBehind(const SceneObject& target, const SceneObject& reference) {
        return IsAgainst(target.Position() - reference.Position(), reference.Forward());
    }
    /// The reference is both where to look from and which way.
    static bool IsBehind(Vector3 target, Vector3 reference) { return IsAgainst(target - reference, reference); }

    static void Enable(CanvasGroup& group) { SetShown(group, true); }
    static void Disable(CanvasGroup& group) { SetShown(group, false); }

    static bool isNightMode() { return StoredSettings::GetBool(kNightModeKey); }
    static void SetIsNightMode(bool isOn) { StoredSettings::SetBool(kNightModeKey, isOn); }

private:
    static constexpr std::string_view kNightModeKey = "isNightMode";

    // Only the sign matters, so `facing` need not have unit length. Facing (0, 0, 1) with an
    // offset of (3, 0, -4) gives -0.8, which is behind.
    static bool IsAgainst(Vector3 offset, Vector3 facing) { return glm::dot(Normalized(offset), facing) <= 0; }

    static void SetShown(CanvasGroup& group, bool isShown) {
        group.alpha = isShown ? 1 : 0;
        // Zero alpha only makes the group invisible. These two flags keep it from taking input and
        // from covering the controls beneath it.
        group.interactable = isShown;
        group.blocksRaycasts = isShown;
    }
};

}  // namespace Zelmor
