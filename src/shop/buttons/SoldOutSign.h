#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// Stands in the place of a page's buy button while the page has nothing left to sell.
class SoldOutSign : public Component {
public:
    Ref<SceneObject> offer;  // the button

    void Display(bool isSoldOut) const {
        offer->SetActive(!isSoldOut);
        Owner().SetActive(isSoldOut);
    }
};

}  // namespace Zelmor
