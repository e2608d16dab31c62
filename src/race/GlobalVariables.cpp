/*
 * Static shortcuts to the switches and defaults of the one settings object, which must be loaded
 * before they are called.
 */
#include "race/GlobalVariables.h"

#include "framework/settings/IColorManager.h"
#include "items/skins/SkinManager.h"

namespace Zelmor {

bool GlobalVariables::NO_OPPONENT() {
    return instance->NO_OPPONENT_->value;
}

bool GlobalVariables::WHITE_COLOR() {
    return instance->WHITE_COLOR_->value;
}

bool GlobalVariables::STRIPES() {
    return instance->STRIPES_->value;
}

bool GlobalVariables::isInLiveTuto() {
    return instance->_isInLiveTuto->value;
}

void GlobalVariables::SetIsInLiveTuto(bool isIn) {
    instance->_isInLiveTuto->value = isIn;
}

Ref<IColorManager> GlobalVariables::colorManager() {
    return IColorManager::instance;
}

Ref<Skin> GlobalVariables::currentSkin() {
    const Ref<SkinManager> skins = SkinManager::Instance();
    // Without a skin manager the default is used too, so the result is null only if `defaultSkin`
    // is.
    return skins && skins->currentSkin ? skins->currentSkin : instance->defaultSkin;
}

}  // namespace Zelmor
