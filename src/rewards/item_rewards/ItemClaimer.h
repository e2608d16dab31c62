#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class ButtonStandard;
class EasedAnimation;
class Image;
class Item;

/// A popup that shows an item that was won, until it is claimed. Giving the item is the caller's job.
class ItemClaimer : public Component {
public:
    Ref<SceneObject> visuals;
    Ref<Image> image;
    Ref<ButtonStandard> claimButton;
    /// Played at each opening.
    std::vector<Ref<EasedAnimation>> animations;
    Event<> OnClicked;

    void ShowItem(const Item& item);

private:
    void ShowVisuals();
    void ClaimPressed();
};

}  // namespace Zelmor
