/*
 * Builds the framework's objects and wires their components to the shared values, channels and
 * flags fetched through `Authored`. The components meet through those shared references and not
 * through each other: the settings hub, for one, listens to the same channel that the A/B handler
 * receives as `OnABTestInitialized`. The hub, the A/B handler, the frame dispatchers and the
 * service wrapper are roots, while the fade and the internet checker hang under a parent that the
 * caller picks. A component added here without its references would have nothing to read or raise,
 * so creation and wiring stay together in one function.
 */
#include "content/framework/BootObjects.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/Listen.h"
#include "content/art/Logo.h"
#include "content/framework/Flags.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Basics.h"
#include "content/menus/MenuSettings.h"
#include "content/scenes/SortingOrders.h"
#include "content/shop/ShopCatalogue.h"
#include "engine/device/ReachabilityVerifier.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/boot/EditorGlobalboolToFalseOnMobile.h"
#include "framework/boot/SO.h"
#include "framework/flow/FadeManager.h"
#include "framework/flow/FrameDispatchers.h"
#include "framework/services/AdsManager.h"
#include "framework/services/PublisherPlaceholders.h"
#include "framework/services/TXAnalytics.h"
#include "framework/services/TXInternetChecker.h"
#include "framework/services/TXQuennet.h"

namespace Zelmor {
namespace {

// Passed on to the fade manager as references by `AddFadeManager`. The two delays get no starting
// value here, unlike the durations, which start at 0.2 and 0.3.
struct FadeValues {
    FadeValues() {
        Create(colorIn, "Fade/colorIn", kSplashSky);
        Create(colorOut, "Fade/colorOut", kBlack);
        Create(durationIn, "Fade/durationIn", 0.2F);
        Create(durationOut, "Fade/durationOut", 0.3F);
        Create(delayIn, "Fade/delayIn");
        Create(delayOut, "Fade/delayOut");
    }

    Ref<GlobalColor> colorIn;
    Ref<GlobalColor> colorOut;
    Ref<GlobalFloat> durationIn;
    Ref<GlobalFloat> durationOut;
    Ref<GlobalFloat> delayIn;
    Ref<GlobalFloat> delayOut;
};

// Makes a root for one dispatcher and keeps it across scene loads, so that frame events go on
// after a scene is replaced. The dispatcher is returned because its channels differ by type and
// the caller has to attach them.
template <class Dispatcher>
Ref<Dispatcher> AddDispatcher(std::string name) {
    const auto object = SceneObject::Create(std::move(name));
    object->KeepAcrossLoads();
    auto dispatcher = object->AddComponent<Dispatcher>();
    // The game manager's event handler holds this same value, so both sides agree on whether the
    // race is running.
    dispatcher->gameIsStarted = Authored<SharedValues>().gameHasStarted;
    return dispatcher;
}

// `at` throws when a name is absent, so these names must match `kSwitches` in Flags.cpp, from
// which the map is filled. A new switch needs an entry in that array, one in the flags file and a
// line here.
void SetSwitches(ABTestHandler& handler, const std::map<std::string, bool>& switches) {
    handler.NO_SHOP = switches.at("NO_SHOP");
    handler.DAILY_GIFT = switches.at("DAILY_GIFT");
    handler.USE_SOUNDS = switches.at("USE_SOUNDS");
    handler.RV_START = switches.at("RV_START");
    handler.WHEEL_OF_FORTUNE = switches.at("WHEEL_OF_FORTUNE");
    handler.HIDE_SHOP_ICON = switches.at("HIDE_SHOP_ICON");
}

}  // namespace

Ref<SO> AddSettingsHub() {
    // The restart described in the header spares roots by name, so renaming this object alone
    // could cost the run its hub and the services under it.
    const auto object = SceneObject::Create("INIT SINGLETON SO");
    auto hub = object->AddComponent<SO>();
    object->AddComponent<EditorGlobalboolToFalseOnMobile>();
    Listen(object, Authored<FlowChannels>().abTestInitialized).Add(hub, &SO::OnABTestHandlerInitialized);
    return hub;
}

// Gives the handler the flags to work on and the shared values that depend on them. These are the
// references held by the rest of the game, so what the handler settles reaches readers such as the
// colour manager, which shares `colorFrequency`.
Ref<ABTestHandler> AddABTestHandler(const Ref<LevelManagerInterface>& levelList) {
    const auto& flags = Authored<Flags>();
    auto handler = SceneObject::Create("ABTEST HANDLER")->AddComponent<ABTestHandler>();
    handler->abTests = flags.registry;
    handler->CONTRE_ABTEST = flags.contreSwitch;
    handler->OnABTestInitialized = Authored<FlowChannels>().abTestInitialized;
    handler->_levelManager = levelList;
    SetSwitches(*handler, flags.switches);

    const auto& values = Authored<SharedValues>();
    handler->BONUS_LEVEL = values.bonusLevels;
    handler->TUTO_LEVEL = values.tutoLevels;
    handler->showTuto = values.showTuto;
    handler->useGridStepToBonus = values.useGridStepToBonus;
    handler->totalStepsToBonus = values.totalStepsToBonus;
    handler->colorManagerColorFrequencyChange = values.colorFrequency;
    handler->Activate_CurrencySubCat = values.coinSkinsOffered;
    handler->Activate_RVSubCat = values.videoSkinsOffered;
    handler->Activate_ChestRoomSubCat = values.chestRoomSkinsOffered;
    const auto& shop = Authored<ShopCatalogue>();
    // The lambda captures the payment itself, not the local `shop`, and so can be called long
    // after this function has returned. When the catalogue has no coin payment, the chosen price
    // is dropped.
    handler->firstSkinPriceChosen.Add([payment = shop.coinPayment](int price) {
        if (payment) payment->cost = price;
    });
    // Works like the price above: the message goes to the chest room payment if there is one.
    handler->chestRoomMessageChosen.Add([payment = shop.chestRoomPayment](const std::string& message) {
        if (payment) payment->message = message;
    });
    // The panel's settings are dereferenced without a check, so the menu settings must have
    // authored them before the handler is added.
    const PanelGameOverSettings& gameOver = *Authored<MenuSettings>().gameOverPanel;
    handler->canSkipWithVideo = gameOver.canSkipLevelWithRvAtGameOverWithRV;
    handler->canSkipWithoutVideo = gameOver.canSkipLevelWithRvAtGameOverWithoutRV;
    return handler;
}

void AddFrameDispatchers() {
    const auto& channels = Authored<FlowChannels>();
    const auto update = AddDispatcher<UpdateManager>("UPDATE MANAGER");
    update->OnUpdate = channels.update;
    update->OnUpdateBool = channels.updateBool;
    const auto fixedUpdate = AddDispatcher<FixedUpdateManager>("FIXED UPDATE MANAGER");
    fixedUpdate->OnFixedUpdate = channels.fixedUpdate;
    fixedUpdate->OnFixedUpdateBool = channels.fixedUpdateBool;
    // Late updates have just the channel that carries the race's state; there is no plain one as
    // for the other two dispatchers.
    AddDispatcher<LateUpdateManager>("LATE UPDATE MANAGER")->OnLateUpdateManager = channels.lateUpdateBool;
}

// Puts one cover image on a canvas of its own, sorted by `kFade`, and hands the manager both the
// image, for its colour, and a group on the same object.
void AddFadeManager(const Ref<SceneObject>& parent) {
    SceneObject& canvas = Kit::AddCanvas(parent, "Fade", {.sortingOrder = SortingOrders::kFade})->Owner();
    const auto fade = canvas.AddComponent<FadeManager>();
    fade->canvasImageHidder = Kit::AddImage(canvas, "Cover", nullptr, kBlack);
    // `Kit::AddImage` turns this off, so it has to be set again for the cover to catch touches
    // meant for the interface beneath it.
    fade->canvasImageHidder->raycastTarget = true;
    fade->canvasHidder = fade->canvasImageHidder->Owner().AddComponent<CanvasGroup>();
    const auto& values = Authored<FadeValues>();
    fade->colorIn = values.colorIn;
    fade->colorOut = values.colorOut;
    fade->durationIn = values.durationIn;
    fade->durationOut = values.durationOut;
    fade->delayIn = values.delayIn;
    fade->delayOut = values.delayOut;
}

// The checker sits on a plain object and its message on a child canvas, so the message can be
// hidden while the checker and its listener stay active.
void AddInternetChecker(const Ref<SceneObject>& parent) {
    const auto object = parent->CreateChild("Internet Checker");
    const auto checker = object->AddComponent<TXInternetChecker>();
    checker->OnInternetStatusChanged = Authored<FlowChannels>().internetStatusChanged;
    checker->InternetStatus = Authored<SharedValues>().internetStatus;
    checker->canvasGO = Kit::AddCanvas(object, "Message", {.sortingOrder = SortingOrders::kNetworkMessage})->Owner();
    // This anchor has no size, so `AddLabel` makes the text 900 wide and 1.2 times the font size
    // high, with its centre 420 below the top edge.
    checker->text = Kit::AddLabel(checker->canvasGO, "Text", {.anchor = Anchor::Top(420)});
    Listen(object, Authored<FlowChannels>().startClicked).Add(checker, &TXInternetChecker::OnRaceStarted);
}

// Puts the wrapper and the services beside it on a single object, which also owns the two
// listeners at the end. The listeners are added after the wrapper's fields are set, so a call
// through them finds its values in place.
void AddSdkWrapper() {
    const auto& values = Authored<SharedValues>();
    const auto& channels = Authored<FlowChannels>();
    const auto object = SceneObject::Create("TXQuennet");
    const auto wrapper = object->AddComponent<TXQuennet>();
    wrapper->LEVEL_PLAYED_SINCE_WAKE_UP = values.levelsPlayed;
    wrapper->FS_INTERSTITIAL_COUNT = values.interstitialCount;
    wrapper->useLoadingPage = values.useLoadingPage;
    wrapper->screenWidth = values.screenWidth;
    wrapper->screenHeight = values.screenHeight;
    wrapper->screenRatioWidthHeight = values.screenRatioWidthHeight;
    wrapper->screenRatioHeightWidth = values.screenRatioHeightWidth;
    wrapper->initMenuManager = channels.initMenuManager;

    const auto analytics = object->AddComponent<TXAnalytics>();
    // Both counters are saved values, so they go on from earlier sessions, while the wrapper's two
    // counts above start again at launch.
    analytics->GAME_COUNT = values.gameCount;
    analytics->GAME_START = values.gameStart;
    object->AddComponent<AdsManager>();
    object->AddComponent<RemoteConfig>();
    object->AddComponent<NotificationHelper>();
    object->AddComponent<ReachabilityVerifier>();

    Listen(object, channels.levelCompletedEvent).Add(wrapper, &TXQuennet::OnLevelCompleted);
    Listen(object, channels.loadingPageDone).Add(wrapper, &TXQuennet::LoadingPageFillAmountImageDone);
}

}  // namespace Zelmor
