#pragma once

#include <array>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class ChestAnimation;
class Renderer;
class Text;

/// A score stair. The first racer on it ends the level: the player is paid its multiplier in coins.
class EndScoreCube : public Component {
public:
    int scoreMultiplier = 0;
    std::array<Ref<Text>, 2> scoreTexts;
    Ref<Collider> triggerCollider;
    std::vector<Ref<Renderer>> renderers;
    Ref<ChestAnimation> chestAnimation;  // on the top stair only

    /// `changeScale`, unless 0, narrows what a wide stair would stretch.
    void Init(const MaterialPtr& cubeMaterial, int num, float changeScale);
    void ActivateAllTexts() const { ShowTexts(true, true); }
    void DesactivateAllTexts() const { ShowTexts(false, false); }

    void OnTriggerEnter(Collider& other) override;

private:
    void ShowTexts(bool first, bool second) const;

    int stairNum = 0;
};

}  // namespace Zelmor
