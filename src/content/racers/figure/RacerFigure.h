#pragma once

#include <functional>
#include <memory>

#include "content/racers/figure/FigureClips.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace Zelmor {

class Animator;
class BodyIK;
class MeshRenderer;
class SceneObject;
struct Material;

/// A toy figure about 2 tall that stands on its origin and faces +z.
struct RacerFigure {
    Ref<SceneObject> model;  // no clip moves this object itself, so the game may
    Ref<Animator> animator;
    Ref<MeshRenderer> renderer;   // the torso's; the whole suit follows its shared material
    Ref<SceneObject> packAnchor;  // on the back, upright and facing forward at rest
    Ref<BodyIK> rig;

    /// For planks carried in the arms. The rig's hands already aim at the two grips.
    Ref<SceneObject> leftGrip;
    Ref<SceneObject> rightGrip;
    Ref<SceneObject> carryAnchor;
    Ref<SceneObject> gazeTarget;

    /// Where a skin hangs things.
    Ref<SceneObject> head;   // at the centre of a ball of `kHeadRadius`
    Ref<SceneObject> torso;  // at the hips; the neck is `kNeckHeight` above

    static constexpr float kHeadRadius = 0.5F;
    static constexpr float kNeckHeight = 0.56F;
};

struct FigureLook {
    std::shared_ptr<Material> suit;  // a plain orange one when empty
    Color skin = Color::Hex(0xFFD9B3);
    Color trim = Color::Hex(0xFFFFFF);  // gloves and shoes
    bool hasTuft = true;                // the bobble and stripe on the hood, which a hat would cover
    /// Adds hats, ears, capes and the like to the finished figure. What wears the torso's material follows the suit.
    std::function<void(const RacerFigure&)> dress;
};

RacerFigure BuildFigure(const Ref<SceneObject>& parent, const FigureLook& look = {});

}  // namespace Zelmor
