/*
 * Builds three pictures from one sky colour: the splash, the loading canvas and the cover behind
 * the interface. AddSky lays down the canvas, background and scenery that the first two share. The
 * loading canvas adds a page component, a bar and a caption, and is kept as a template to copy.
 * The page and the cover meet only through the loadingPageStartAnim channel: the page holds it and
 * the cover's fade listens to it.
 */
#include "content/menus/Splash.h"

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/art/Logo.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Indicators.h"
#include "content/menus/MenuChannels.h"
#include "content/scenes/SortingOrders.h"
#include "engine/scene/Resources.h"
#include "race/components/CanvasHelpers.h"
#include "ui/panels/UILoadingPage.h"

namespace Zelmor {
namespace {

/// The canvas is made anew from this template whenever the game starts over.
struct LoadingCanvas {
    LoadingCanvas();

    Ref<SceneObject> original = SceneObject::CreateTemplate("Loading Canvas");
};

Ref<SceneObject> AddSky(Kit::Parent parent) {
    Ref<SceneObject> canvas = Kit::AddCanvas(parent, "Splash", {.sortingOrder = SortingOrders::kSplash})->Owner();
    // As a raycast target the sky takes touches that would otherwise reach canvases sorted below
    // it.
    Kit::AddImage(canvas, "Background", nullptr, kSplashSky)->raycastTarget = true;
    AddSplashScenery(canvas);
    return canvas;
}

LoadingCanvas::LoadingCanvas() {
    const auto canvas = AddSky(original);
    const auto page = canvas->AddComponent<UILoadingPage>();
    page->onLoadingPageStartAnim = Authored<MenuChannels>().loadingPageStartAnim;
    page->onLoadingPageFillAmountImageDone = Authored<FlowChannels>().loadingPageDone;
    page->useLogo = Authored<MenuValues>().useLogo;
    page->useLoadingPage = Authored<SharedValues>().useLoadingPage;
    page->canvasGroup = canvas->AddComponent<CanvasGroup>();
    // Relies on the sky being the first image under the canvas, so AddSky has to add it ahead of
    // the scenery.
    page->background = canvas->GetComponentInChildren<Image>();
    page->LOGO = AddLogo(canvas, SplashLogoPlace());
    page->fillImage = Kit::AddProgressBar(canvas, "Progress", Anchor::Center(0, -260), Theme::kGold).fill;
    Kit::AddLabel(canvas, "Caption", {"LOADING...", Anchor::Center(0, -350)});
    // Published last, so a lookup by this name can't get a page whose references are still unset.
    Resources::Publish("CANVAS UI LOADING PAGE", original);
}

}  // namespace

Ref<SceneObject> AddSplashCanvas() {
    auto canvas = AddSky({});
    AddLogo(canvas, SplashLogoPlace());
    return canvas;
}

void AddLoadingCanvas() {
    // Each call makes a separate copy and leaves the template as it was built.
    Instantiate(Authored<LoadingCanvas>().original);
}

void AddInterfaceCover() {
    if (!Authored<SharedValues>().useLoadingPage->value) return;  // nothing would take it away
    const Ref<SceneObject> cover =
        Kit::AddCanvas({}, "Interface Cover", {.sortingOrder = SortingOrders::kInterfaceCover})->Owner();
    Kit::AddImage(cover, "Background", nullptr, kSplashSky);
    cover->AddComponent<CanvasGroup>();
    const auto fix = cover->AddComponent<CanvasFixBlueBackgroundShopAtRun>();
    Listen(cover, Authored<MenuChannels>().loadingPageStartAnim)
        .Add(fix, &CanvasFixBlueBackgroundShopAtRun::OnUILoadingAnimStart);
}

}  // namespace Zelmor
