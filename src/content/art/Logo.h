#pragma once

#include "content/kit/Anchor.h"
#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// The plain colour behind the screens that are seen while the game starts.
inline constexpr Color kSplashSky = Color::Hex(0x3C9BFF);

/// The game's name over a ladder, about 960 by 480; scale the object for another size.
Ref<SceneObject> AddLogo(const Ref<SceneObject>& parent, const Anchor& anchor);

/// Light, rays and clouds that fill `parent`, to be laid over `kSplashSky`.
Ref<SceneObject> AddSplashScenery(const Ref<SceneObject>& parent);

/// Where the logo stands on those screens.
inline Anchor SplashLogoPlace() {
    return Anchor::Center(0, 190);
}

}  // namespace Zelmor
