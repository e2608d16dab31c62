/*
 * Fills and animates the popup for an unlocked item: a title, a fanfare, turning rays and a
 * preview object, which the panel owns until Close destroys it. StartStep registers the panel and
 * its container with the controller, whose instance must exist by then. Show does not make the
 * popup visible; the controller activates the container before calling it.
 */
#include "ui/new_item/PanelNewItemUnlocked.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/text/Unicode.h"
#include "engine/tween/Tween.h"
#include "framework/feedback/SoundManager.h"
#include "framework/services/TXLocalizationManager.h"
#include "ui/new_item/PanelNewItemUnlockedControllerSO.h"

namespace Zelmor {
namespace {

constexpr float kFirstRayTurn = 5;  // seconds a turn
constexpr float kRayTurnStep = 3;
constexpr float kPreviewScale = 200;  // canvas units to a world unit

std::string Title(const std::string& itemType) {
    // The key is upper-cased for the lookup and the result for display. If GOLDEN_KEY came back
    // untranslated, the title would begin with GOLDEN KEY.
    std::string name = ToUpperCase(TXLocalizationManager::Translate(ToUpperCase(itemType)));
    std::ranges::replace(name, '_', ' ');
    return name + " " + ToUpperCase(TXLocalizationManager::Translate("UNLOCKED!"));
}

}  // namespace

void PanelNewItemUnlocked::StartStep() {
    containerGO->SetActive(false);
    controller = PanelNewItemUnlockedControllerSO::instance;
    controller->mySceneObject = container;
    controller->panelNewItemUnlocked = this;
}

void PanelNewItemUnlocked::Show(const Ref<SceneObject>& objectToShow, const std::string& itemType) {
    text->SetText(Title(itemType));
    instantiateObjectToShow = objectToShow;
    SoundManager::PlayFX(Sounds::kFanfare);
    TurnRays();
    if (!objectToShow) return;
    objectToShow->SetParent(objectToShowParent, Keep::LocalPose);
    objectToShow->SetLocalPosition({});
    objectToShow->SetLocalRotation({});
    // The local pose was kept on parenting, so this enlarges the template's own scale: 0.5 becomes
    // 100.
    objectToShow->SetLocalScale(objectToShow->LocalScale() * kPreviewScale);
}

void PanelNewItemUnlocked::Close() {
    if (instantiateObjectToShow) Destroy(instantiateObjectToShow);
    containerGO->SetActive(false);
    OnCloseUnlockPopup->Raise();
}

// Each ray turns slower than the one before.
void PanelNewItemUnlocked::TurnRays() const {
    for (std::size_t index = 0; index < radialImages.size(); ++index) {
        const Ref<SceneObject> ray = radialImages[index]->Owner();
        // The endless turn from an earlier Show may still be running and would compete with the
        // new one.
        Tween::Kill(ray);
        ray->SetLocalRotation({});
        // The first three rays take 5, 8 and 11 seconds a turn.
        Tween::LocalRotate(ray, {0, 0, 360}, kFirstRayTurn + kRayTurnStep * static_cast<float>(index), Turn::Beyond360)
            .Ease(Easing::Linear)
            .Loops(Tween::kEndless, Loop::Incremental);
    }
}

}  // namespace Zelmor
