/*
 * Draws one skin's cell and passes the state of its toggle on to the skin. The link runs both
 * ways: a refresh sets the toggle from the skin, and a change of the toggle marks the skin as worn
 * or not. `Initialize` must come first, as the other methods use the toggle it looks up.
 */
#include "shop/cells/SkinVisual.h"

#include "engine/canvas/GraphicEffects.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Toggle.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "shop/Shop.h"

namespace Zelmor {
namespace {

constexpr float kFullScale = 1.1F;
constexpr float kLentLockAlpha = 0.25F;
constexpr Color kLockedTint{0.5F, 0.5F, 0.5F, 1};
const Vector2 kUsedOutline{10, -10};
const Vector2 kPlainOutline{2, -2};

void SetShown(const Ref<SceneObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void ShowIcon(const Ref<Image>& image, const SpritePtr& sprite, Color tint, float scale, bool isShown) {
    if (!image) return;
    image->sprite = sprite;
    image->color = tint;
    image->Owner().SetLocalScale(scale);
    image->Owner().SetActive(isShown);
}

// Without a flag handler nothing is secret, and an owned skin never is.
bool IsSecret(const Skin& skin) {
    return ABTestHandler::instance && ABTestHandler::instance->HIDE_SHOP_ICON && !skin.IsCollected();
}

}  // namespace

void SkinVisual::Initialize(const Ref<Skin>& skin, const Ref<ToggleGroup>& group) {
    // Stored before the listener is added, since setting the toggle during the first refresh can
    // already call `OnToggled`, which works on this skin. The toggle joins its group after that
    // refresh, so its first state is set without the group's say.
    _mySkin = skin;
    skinSelection = Owner().GetComponent<Toggle>();
    outline = Owner().GetComponentInChildren<Outline>();
    skinSelection->onValueChanged.Add(this, &SkinVisual::OnToggled);
    UpdateSkinVisual(skin);
    skinSelection->SetGroup(group);
    const Ref<CategoryData> category = CategoryData::instance;
    if (category && category->colorsData && backgroundImage) {
        backgroundImage->color = category->colorsData->slotBackgroundColor;
    }
}

// `_mySkin` is not replaced here, so the skin passed should be that one: the toggle's listener
// writes to `_mySkin` whatever is displayed.
void SkinVisual::UpdateSkinVisual(const Ref<Skin>& skin) {
    Owner().SetLocalScale(kFullScale);
    Owner().SetActive(static_cast<bool>(skin));
    if (!skin) return;
    skinSelection->SetIsOn(skin->IsUsed());
    id = skin->id;
    DisplaySkin(*skin);
}

void SkinVisual::DisplaySkin(Skin& skin) const {
    const bool isLocked = !Shop::Instance()->CanWear(skin);
    UpdateSelection(skin.IsUsed(), skin);
    ShowIcon(skinIcon, skin.icon, kWhite, skin.iconScale, !isLocked);
    ShowIcon(placeholderIcon, IsSecret(skin) ? skin.questionMark : skin.icon, kLockedTint, skin.iconScale, isLocked);
    if (placeholderIcon) placeholderIcon->Owner().SetLocalRotation(kNoRotation);
    if (LockedIcon) {
        LockedIcon->Owner().SetActive(!skin.IsCollected());
        // An owned skin has no lock, a lent one shows it faintly at 0.25, and one that cannot be
        // worn shows it in full.
        LockedIcon->color.a = isLocked ? 1 : kLentLockAlpha;
    }
    SetShown(LockedOutline, isLocked);
    skinSelection->interactable = !isLocked;
}

// This changes the skin as well as the picture. When the group switches a cell off in favour of
// another, this call is what takes the old skin off.
void SkinVisual::UpdateSelection(bool isOn, const Ref<Skin>& skin) const {
    Owner().SetLocalScale(kFullScale);
    skin->SetIsUsed(isOn);
    if (outline) outline->effectDistance = isOn ? kUsedOutline : kPlainOutline;
    SetShown(SelectedOutline, isOn);
}

void SkinVisual::EnableInteractivity(bool enable) const {
    Owner().SetLocalScale(kFullScale);
    skinSelection->interactable = enable;
}

void SkinVisual::Highlight(bool isHighlighted) const {
    // A cell that is not highlighted drops to 1, below its resting 1.1, so the highlighted one
    // stands out. The next refresh brings it back to 1.1.
    Owner().SetLocalScale(isHighlighted ? Vector3(kFullScale, kFullScale, 1) : kOne);
    SetShown(highlightOutline, isHighlighted);
}

void SkinVisual::TurnOn() const {
    skinSelection->SetIsOn(true);
    OnToggled(true);  // it was on already if it was the last one worn before all were taken back
}

}  // namespace Zelmor
