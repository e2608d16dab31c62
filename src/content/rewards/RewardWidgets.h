#pragma once

#include "content/kit/Buttons.h"
#include "engine/animation/AnimatorController.h"
#include "rewards/buttons/ButtonRV.h"

namespace Zelmor {

class ButtonHub;
class ItemClaimer;
class ParticleSystem;
class RVModule;

/// Gives a button of the kit a handler.
template <class Handler = ButtonStandard>
Ref<Handler> AddHandler(const Kit::ButtonParts& parts) {
    const auto handler = parts.object->AddComponent<Handler>();
    handler->button = parts.button;
    return handler;
}

/// Both throb and shine. The second shows a spinner, and takes no taps, while there is no video.
Ref<ButtonStandard> AddGoButton(Kit::Parent parent, const std::string& name, std::string label, const Anchor& anchor);
Ref<ButtonRV> AddOfferButton(Kit::Parent parent, std::string label, const Anchor& anchor, RewardedVideoType type);
/// A streak of light that crosses the button's face without a pause.
void AddSteadySweep(const Kit::ButtonParts& parts);
Ref<ButtonStandard> AddRefusal(Kit::Parent parent, const Anchor& anchor);
/// Adds a group to the hub, and switches its buttons off.
void AddButtonGroup(ButtonHub& hub, std::string_view name, std::vector<Ref<ButtonHandler>> buttons);

/// Where a module's main button stands, and its refusal.
Anchor ModuleButtonPlace();
Anchor ModuleRefusalPlace();
/// Gives a module its backdrop, its title, and a hub with the video offer. Returns the refusal, to be bound.
Ref<ButtonStandard> DressModule(const Ref<RVModule>& module, std::string title, std::string offer,
                                RewardedVideoType type, Color backdrop);

/// Rays that turn for ever.
Ref<Image> AddTurningRays(Kit::Parent parent, Color color, const Anchor& anchor);
/// A burst of stars over the modules, which waits to be played. Its measures are those of the canvas.
Ref<ParticleSystem> AddStarBurst(Kit::Parent parent, const Anchor& anchor);

/// A chest, under an object named "Body" that is for animating. It is shut until `OpenLid` is added to a clip.
void AddChestPicture(Kit::Parent parent, float side);
void ShakeChest(AnimationClip& clip, float degrees);
/// Shuts the lid up to this point of the clip, and opens it from there on.
void OpenLid(AnimationClip& clip, float progress);

/// The popup that shows a skin that was won.
Ref<ItemClaimer> AddItemClaimer(Kit::Parent parent);

}  // namespace Zelmor
