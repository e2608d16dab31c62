#pragma once

#include "race/GlobalVariables.h"

namespace Zelmor {

/// The materials that the track and the racers share. Each level recolours most of them.
struct RaceMaterials {
    MaterialPtr ocean = Material::Sea(Color::Hex(0x1FA8E8), Color::Hex(0x8FD4F4));
    MaterialPtr sky = Material::Sky(Color::Hex(0xA5DEFF), Color::Hex(0x3E9BF5));
    MaterialPtr ground1 = Material::Lit();
    MaterialPtr ground2 = Material::Lit();
    MaterialPtr wall1 = Material::Lit();
    MaterialPtr wall2 = Material::Lit();
    MaterialPtr rail = Material::Lit();
    MaterialPtr danger = Material::Lit(Color::Hex(0xF2353F), 0.4F);
    MaterialPtr obstacle = Material::Lit();
    MaterialPtr player = Material::Lit(Color::Hex(0x2F7BFF), 0.2F);
    MaterialPtr plank = Material::Lit();
};

/// The race's settings asset with everything that it points to. Making it makes the levels, so what a level is built
/// from takes its materials from `RaceMaterials`, not from here.
struct RaceAssets {
    RaceAssets();

    Ref<GlobalVariables> variables;
};

}  // namespace Zelmor
