#pragma once

#include "content/kit/Basics.h"

namespace Zelmor {

class PanelMunition;
class Progression;

/// The rank bar: the rank over a bar of the points within it.
Ref<Progression> AddRankBar(Kit::Parent parent, const Anchor& anchor);
/// A row of shells, one for each shot that is left, pooled up front.
Ref<PanelMunition> AddMunitionPanel(Kit::Parent parent, const Anchor& anchor);

}  // namespace Zelmor
