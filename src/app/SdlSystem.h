#pragma once

#include <SDL.h>

namespace Zelmor {

/// Keeps one of SDL's subsystems running, if it can be started.
class SdlSystem {
public:
    explicit SdlSystem(Uint32 flag) : flag(flag), isRunning(SDL_InitSubSystem(flag) == 0) {}
    ~SdlSystem() {
        if (isRunning) SDL_QuitSubSystem(flag);
    }
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    bool IsRunning() const { return isRunning; }

private:
    Uint32 flag;
    bool isRunning;
};

}  // namespace Zelmor
