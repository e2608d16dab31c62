/*
 * Swaps the model whenever a skin is selected, and once at the start for the skin already in use.
 */
#include "shop/cells/SkinSetter.h"

#include "items/skins/SkinManager.h"
#include "shop/Shop.h"

namespace Zelmor {

void SkinSetter::StartStep() {
    SkinManager::Instance()->OnSkinSelected.Add(this, &SkinSetter::UpdateSkin);
    UpdateSkin();
}

void SkinSetter::UpdateSkin() {
    const Ref<Skin> skin = Shop::Instance()->SkinInUse(category);
    // With no skin in use, the previous model stays.
    if (!skin) return;
    Destroy(currentSkin);
    if (skin->previewTemplate()) currentSkin = Instantiate(skin->previewTemplate(), {.parent = parent});
}

}  // namespace Zelmor
