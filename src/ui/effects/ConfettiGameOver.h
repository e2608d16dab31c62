#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class Image;

/// A burst of confetti pictures, which jump toward a target on each side and vanish.
class ConfettiGameOver : public Component {
public:
    std::vector<Ref<Image>> imagesLeft;
    std::vector<Ref<Image>> imagesRight;
    Ref<SceneObject> leftTarget;
    Ref<SceneObject> rightTarget;
    float jumpMax = 1000;

    void StartStep() override;

    void DOAnim() const;
    /// Stops every piece where it is.
    void OnSceneLoaded() const;

private:
    void Throw(const Ref<Image>& piece, const SceneObject& target) const;
};

}  // namespace Zelmor
