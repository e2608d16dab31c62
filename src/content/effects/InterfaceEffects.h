#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class Camera;
class ITextScoreInGame;
class UIConfettis;

/// Confetti over the level-end screens. The parent must not be under a canvas, whose scale would shrink it.
Ref<UIConfettis> AddInterfaceConfetti(const Ref<SceneObject>& parent, const Ref<Camera>& camera);

/// The template of the texts that float up where points are scored, for a canvas of the interface camera.
Ref<ITextScoreInGame> FloatingTextTemplate();

}  // namespace Zelmor
