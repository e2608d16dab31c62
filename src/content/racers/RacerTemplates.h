#pragma once

#include <string>

#include "content/racers/figure/RacerFigure.h"

namespace Zelmor {

class Opponent;
class Player;

/// A complete player, for a skin's `playerTemplate`. A look without a suit wears the level's player colour.
Ref<Player> CreatePlayerTemplate(std::string name, FigureLook look = {});

Ref<Opponent> CreateOpponentTemplate();

}  // namespace Zelmor
