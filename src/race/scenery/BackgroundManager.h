#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class Background;

/// The backgrounds and skies of one decor variant, which the levels take in turn.
class BackgroundManager : public Asset {
public:
    /// Of those for DECOR, DECOR_2 and SKYBOX, the one that the flags ask for; empty when they ask for none.
    static Ref<BackgroundManager> OfVariant(const std::vector<Ref<BackgroundManager>>& managers);

    Ref<GlobalBool> bonusLevel;
    Ref<GlobalInt> bonusTotalSteps;
    std::vector<Ref<Background>> backgrounds;
    std::vector<MaterialPtr> skyboxes;
    bool deleteOcean = false;

    /// `steps` levels in a row share an entry; when it is negative, those from one bonus level to the next do. Empty
    /// when the list is.
    Ref<Background> GetBackground(int currentLevel, int steps) const;
    MaterialPtr GetSkybox(int currentLevel, int steps) const;

private:
    int IndexFor(int currentLevel, int steps, int count) const;
};

}  // namespace Zelmor
