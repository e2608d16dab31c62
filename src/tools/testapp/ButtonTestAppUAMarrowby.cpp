/*
 * Opens the test app's overlay: a living one is shown again, and only when there is none is the
 * template loaded and instantiated.
 */
#include "tools/testapp/ButtonTestAppUAMarrowby.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "tools/testapp/CreativeTestCanvas.h"

namespace Zelmor {

Ref<CreativeTestCanvas> ButtonTestAppUAMarrowby::canvasTestAppTemplate() {
    return Resources::Load<CreativeTestCanvas>(kTemplatePath);
}

void ButtonTestAppUAMarrowby::ActivateTestAppObjects() const {
    if (const Ref<CreativeTestCanvas>& overlay = CreativeTestCanvas::Instance) {
        overlay->Show();
        return;
    }
    const Ref<CreativeTestCanvas> overlayTemplate = canvasTestAppTemplate();
    if (!overlayTemplate) {
        Log::Warning("No \"{}\" to open: publish the test app's overlay.", kTemplatePath);
        return;
    }
    // The result needs no keeping, because the new overlay registers itself as Instance and shows
    // itself when it is created.
    Instantiate(overlayTemplate);
}

}  // namespace Zelmor
