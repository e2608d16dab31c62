/*
 * Tries out skins, coins and a rising price in front of a circling camera. A stand holds the
 * SkinSetter, and the board's buttons act on the shared skins and coins, then write the new totals
 * with Report. The pay button is also redrawn when the coins change by other means. The
 * interface's canvas is switched off rather than covered, because the backdrop of CoverInterface
 * would hide the model.
 */
#include "content/test_scenes/WardrobeScene.h"

#include <fmt/core.h>

#include "content/Authored.h"
#include "content/Create.h"
#include "content/items/Currencies.h"
#include "content/shop/ShopCatalogue.h"
#include "content/test_scenes/Scenery.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "items/currencies/Currency.h"
#include "items/currencies/Picker.h"
#include "items/payments/PaymentCurrency.h"
#include "items/payments/PaymentPicker.h"
#include "items/skins/SkinManager.h"
#include "race/camera/CameraMove.h"
#include "shop/Shop.h"
#include "shop/buttons/ShopButton.h"
#include "shop/cells/SkinSetter.h"
#include "ui/IMenuManager.h"

namespace Zelmor {
namespace {

using namespace Scenery;

// The button's label "100 coins" is written by hand and has to follow this value.
constexpr double kCoinGift = 100;
constexpr Color kUnaffordable{0.6F, 0.6F, 0.7F, 0.75F};  // the shop's tint for a price out of reach
// Behind the interface's camera, which would show the model too, since it is on the interface's layer.
const Vector3 kStandPlace{0, 0, -60};
const Vector3 kLookAt = kStandPlace + kUp * 1.2F;

/// The camera circles the stand and looks at it from above and below.
void AddCirclingView() {
    const Ref<Camera> camera = AddView(kStandPlace + Vector3(0, 2, -9), kLookAt);
    // Draws every layer again: AddView leaves out the interface's, and the model is on it.
    camera->cullingMask = ~LayerMask{};
    const auto pivot = SceneObject::Create("Pivot");
    pivot->SetPosition(kLookAt);
    // The pivot sits on the point that the camera looks at, so a turn of the pivot carries the
    // camera round the model at a constant distance of about 9.
    camera->Owner().SetParent(pivot);
    pivot->AddComponent<CameraMove>();
}

/// The skin floats over the sea, so that it shows from below too.
Ref<SceneObject> AddStand() {
    const auto stand = SceneObject::Create("Stand");
    stand->SetPosition(kStandPlace);
    stand->SetEulerAngles({0, 180, 0});
    return stand;
}

/// Puts on the next skin that has been collected, after the one in use.
void WearNext() {
    const std::vector<Ref<Skin>>& skins = SkinManager::Instance()->GetSkins();
    const int count = Count(skins);
    const int used = static_cast<int>(std::ranges::find_if(skins, &Skin::IsUsed) - skins.begin());
    for (int step = 1; step < count; ++step) {
        // Wraps round the end: with five skins and index 3 in use, it tries 4, 0, 1 and 2. The
        // first collected one is worn; if none of them is, nothing changes.
        const Ref<Skin>& next = skins[(used + step) % count];
        if (next->IsCollected()) return SkinManager::Instance()->Wear(*next);
    }
}

/// A price that doubles at each purchase, paid in coins.
struct WardrobePrice {
    WardrobePrice() {
        Create(payment, "Test/Wardrobe Price").id = "wardrobe-price";
        payment->currency = Authored<Currencies>().coins;
        payment->cost = 50;
        // The price runs 50, 100, 200 and so on. From an empty purse, one gift of 100 coins pays
        // for the first purchase and leaves 50, too little for the second.
        payment->costMultiplier = 2;
    }

    Ref<PaymentCurrency> payment;
};

Ref<PaymentButton> AddPayButton(ButtonBoard& board) {
    const Kit::ButtonParts parts =
        Kit::AddButton(board.AddCell("Price"), "Pay", {.anchor = Anchor::Fill(), .color = Theme::kGo});
    parts.button->disabledTint = kUnaffordable;
    const auto button = parts.object->AddComponent<PaymentButton>();
    button->payment = Authored<WardrobePrice>().payment;
    button->buttonPicker = parts.button;
    button->paymentIcon = Kit::AddIcon(parts.object, "Coin", nullptr, Anchor::Center(-70, 0).Sized(76));
    button->paymentValue = Kit::AddLabel(
        parts.object, "Label", {"", Anchor::Center(60, 0).Sized(200, 0), Theme::kBodyText, kWhite, TextAlign::Left});
    return button;
}

void Report(const Ref<Text>& status) {
    const auto& skins = SkinManager::Instance()->GetSkins();
    const auto collected = std::ranges::count_if(skins, &Skin::IsCollected);
    // The cast drops any fraction, so 99.9 would read 99.
    const auto coins = static_cast<long>(Authored<Currencies>().coins->currentAmount());
    status->SetText(fmt::format("{} of {} skins, {} coins", collected, skins.size(), coins));
}

}  // namespace

void BuildWardrobeScene() {
    // The canvas may be null, and then there is nothing to switch off.
    if (const Ref<Canvas> menus = IMenuManager::CANVAS()) menus->SetEnabled(false);
    AddCirclingView();
    const Ref<SceneObject> stand = AddStand();
    const auto setter = stand->AddComponent<SkinSetter>();
    setter->parent = stand;
    setter->category = Authored<ShopCatalogue>().category;
    if (!Shop::Instance()->IsInitialized()) {  // the setter must hear of a change of skin after the shop
        stand->SetActive(false);
        // Wakes the stand once the shop reports success. Until then the skin stays hidden, though
        // the buttons are already there.
        Shop::Instance()->onInitializeSuccess.Add(stand, &SceneObject::SetActive, true);
    }
    const auto cheats = setter->Owner().AddComponent<SkinCheatButton>();
    const auto gift = setter->Owner().AddComponent<Picker>();
    gift->currency = Authored<Currencies>().coins;
    gift->value = kCoinGift;

    ButtonBoard board("WARDROBE");
    const Ref<Text> status = board.status;
    const auto add = [&](const std::string& label, Color color, std::function<void()> action) {
        // Runs the action before the report, so the status shows the result. The handler keeps its
        // own action and status reference, as it outlives this function.
        board.Add(label, color).Add([action = std::move(action), status] {
            action();
            Report(status);
        });
    };
    add("Unlock all", Theme::kGo, [cheats] { cheats->OnUnlockAllSkinsClicked(); });
    add("Lock all", Theme::kAlert, [cheats] { cheats->OnLockAllSkinsClicked(); });
    add("Wear next", Theme::kPlain, WearNext);
    add("100 coins", Theme::kPlain, [gift] { gift->Pick(); });
    const Ref<PaymentButton> pay = AddPayButton(board);
    pay->buttonPicker->onClick.Add([pay, status] {
        pay->Purchase();
        Report(status);
    });
    // Answers a change of the coins from the gift as well as from a purchase, so the button is
    // drawn again without being tapped itself.
    Authored<Currencies>().coins->OnCurrencyChanged.Add(pay, [pay](const Ref<Currency>&) { pay->Display(); });
    status->SetText("Skins and coins");
}

}  // namespace Zelmor
