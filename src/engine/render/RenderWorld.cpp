/*
 * Keeps the renderers in a dense list where each knows its own index, so that removal needs no
 * search.
 */
#include "engine/render/RenderWorld.h"

#include "engine/render/Renderer.h"

namespace Zelmor {

void RenderWorld::Add(Renderer& renderer) {
    renderer.listIndex = Count(renderers);
    renderers.emplace_back(renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
    // The last renderer fills the gap, so the list does not keep its order.
    renderers.back()->listIndex = renderer.listIndex;
    renderers[renderer.listIndex] = renderers.back();
    renderers.pop_back();
}

}  // namespace Zelmor
