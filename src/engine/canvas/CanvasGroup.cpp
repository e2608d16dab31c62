/*
 * Applies group settings down the tree: opacity and hit blocking pass through the context, while
 * permission to interact is found by climbing the parents.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/canvas/CanvasContext.h"

namespace Zelmor {

bool CanvasGroup::AllowInteraction(const SceneObject& object) {
    if (const auto group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
        // A group that forbids interaction or ignores its parents settles the answer; otherwise
        // the parents decide.
        if (!group->interactable || group->ignoreParentGroups) return group->interactable;
    }
    return !object.Parent() || AllowInteraction(*object.Parent());
}

void CanvasGroup::PassDown(CanvasContext& context) const {
    if (!IsEnabled()) return;
    context.alpha = Clamp01(alpha) * (ignoreParentGroups ? 1 : context.alpha);
    context.blocksRaycasts = blocksRaycasts && (ignoreParentGroups || context.blocksRaycasts);
}

}  // namespace Zelmor
