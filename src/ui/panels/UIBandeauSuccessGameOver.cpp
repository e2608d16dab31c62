/*
 * Animates the ribbon's pieces and returns them to rest. PopIn scales an object up while the text
 * and the reflections slide in from opposite sides. Settle, which also runs on enable and disable,
 * kills those motions, and each slide's kill handler lands its piece at home.
 */
#include "ui/panels/UIBandeauSuccessGameOver.h"

#include "engine/canvas/text/Text.h"
#include "framework/services/TXLocalizationManager.h"
#include "framework/utilities/SUtil.h"
#include "ui/settings/MenuManagerSettings.h"

namespace Zelmor {
namespace {

constexpr float kOffScreen = 2000;

// The old slide is killed before home is read: its kill handler puts the object back, so a midway
// point is never taken for home. With home x at 0, the text starts at -2000.
void SlideHome(SceneObject& object, float fromOffset) {
    Tween::Kill(object);
    const Vector3 home = object.LocalPosition();
    object.SetLocalPosition(home + kRight * fromOffset);
    Tween::LocalMove(object, home, 1)
        .Ease(Easing::OutBack)
        .Delay(0.15F)
        .OnKill(Bind(object, &SceneObject::SetLocalPosition, home));
}

}  // namespace

std::string UIBandeauSuccessGameOver::bandeauBonustext() {
    return MenuManagerSettings::instance->bandeauBonusText;
}

void UIBandeauSuccessGameOver::StartStep() {
    if (isBonusBandeauAtStart) text->SetText(TXLocalizationManager::Translate(bandeauBonustext()));
}

void UIBandeauSuccessGameOver::Settle() const {
    Tween::Kill(Owner());
    Owner().SetLocalScale(1);
    if (text) Tween::Kill(text->Owner());
    Tween::Kill(reflectImagesParent);
}

void UIBandeauSuccessGameOver::PopIn(SceneObject& popped) const {
    SUtil::SetAndDoScale(popped, 0, 1, 1).Ease(Easing::OutElastic);
    SlideHome(text->Owner(), -kOffScreen);
    SlideHome(*reflectImagesParent, kOffScreen);
}

}  // namespace Zelmor
