#include "content/menus/InterfaceRoot.h"

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Basics.h"
#include "engine/render/Camera.h"

namespace Zelmor {

Ref<IMenuManager> AddInterfaceRoot() {
    const auto root = SceneObject::Create("Menu Manager");
    const auto menu = root->AddComponent<MenuManager>();
    menu->isOldDevice = Authored<SharedValues>().isOldDevice;
    menu->uiCam = Authored<SharedValues>().uiCamera;
    menu->UI_CAM = Kit::AddInterfaceCamera(root);
    menu->uiCam->Set(menu->UI_CAM->Owner());
    menu->canvas = Kit::AddCanvas(root, "Canvas", {.camera = menu->UI_CAM});

    SceneObject& canvas = menu->canvas->Owner();
    menu->menuManagerCanvasGroup = canvas.AddComponent<CanvasGroup>();
    menu->textComboCount =
        Kit::AddLabel(canvas, "Congrats", {.anchor = Anchor::At(0.5F, 0.7F).Sized(800, 170), .size = Theme::kHugeText});
    menu->textComboCount->style.upperCase = true;

    const auto& channels = Authored<FlowChannels>();
    Listen(root, channels.gameHasStartedEvent).Add(menu, &IMenuManager::OnGameStarted);
    Listen(root, channels.addPoint).Add(menu, &IMenuManager::OnAddPoint);
    Listen(root, channels.levelCompletedEvent).Add(menu, &IMenuManager::OnLevelCompleted);
    return menu;
}

}  // namespace Zelmor
