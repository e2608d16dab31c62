#pragma once

#include "content/kit/Buttons.h"
#include "ui/buttons/FadingButtons.h"
#include "ui/panels/UIPanelContainer.h"

namespace Zelmor {

/// The canvases of the interface camera, from the back to the front.
namespace ScreenOrder {

inline constexpr int kRace = 0;
inline constexpr int kStartScreen = 10;
inline constexpr int kLevelEnd = 100;
inline constexpr int kPopup = 200;
inline constexpr int kCoins = 300;

}  // namespace ScreenOrder

/// A root canvas of the interface camera. With no parent it belongs to the scene that is being built.
Ref<Canvas> AddScreen(Kit::Parent parent, std::string name, int sortingOrder);
/// The same for buttons of the start screen: it shows while a level waits to be started. Its components always run.
Ref<SceneObject> AddStartScreenLayer(Kit::Parent parent, std::string name);

/// The places for round buttons down each side of the start screen, from the top.
Anchor LeftColumnSlot(int index);
Anchor RightColumnSlot(int index);

/// Makes `panel` the switch of a new child of its object, which fills it, and returns that child.
Ref<SceneObject> AddPanelBody(UIPanelContainer& panel);

struct ClaimButtonParts : Kit::ButtonParts {
    Ref<UIButtonClaim> claim;
};

/// A video button that pops in and out.
ClaimButtonParts AddClaimButton(Kit::Parent parent, const std::string& name, std::string label, const Anchor& anchor);

}  // namespace Zelmor
