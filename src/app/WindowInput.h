#pragma once

#include <SDL.h>

namespace Zelmor {

class Window;

/// Queues a touch, mouse or keyboard event for the game, and ignores any other.
void ForwardInput(const SDL_Event& event, const Window& window);

}  // namespace Zelmor
