#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Zelmor {

/// Fades and locks its object and everything under it.
class CanvasGroup final : public CanvasElement {
public:
    static constexpr bool kOnePerObject = true;

    /// Multiplies down the tree. At 0 the graphics still take hits.
    float alpha = 1;
    /// When false, controls ignore the hits that they take.
    bool interactable = true;
    /// When false, hits pass through.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Whether the groups at and above an object let it be used.
    static bool AllowInteraction(const SceneObject& object);

    void PassDown(CanvasContext& context) const override;
};

}  // namespace Zelmor
