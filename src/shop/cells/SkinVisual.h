#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class Image;
class Outline;
class Skin;
class Toggle;
class ToggleGroup;

/// A skin's cell in the shop. Turning its toggle on is how the skin is put on. Any of its pictures may be missing.
class SkinVisual : public Component {
public:
    int id = 0;  // of the skin shown
    Ref<Image> backgroundImage;
    Ref<Image> skinIcon;
    /// In place of the icon while the skin is locked: neither owned nor lent.
    Ref<Image> placeholderIcon;
    Ref<Image> LockedIcon;
    Ref<SceneObject> SelectedOutline;
    Ref<SceneObject> LockedOutline;
    /// Shown while a purchase's highlight is on this cell.
    Ref<SceneObject> highlightOutline;
    Ref<Image> starImage;

    void Initialize(const Ref<Skin>& skin, const Ref<ToggleGroup>& group);
    Ref<Skin> MySkin() const { return _mySkin; }
    /// Without a skin, the cell is hidden.
    void UpdateSkinVisual(const Ref<Skin>& skin);
    void EnableInteractivity(bool enable) const;
    void Highlight(bool isHighlighted) const;
    void TurnOn() const;

private:
    void DisplaySkin(Skin& skin) const;
    void UpdateSelection(bool isOn, const Ref<Skin>& skin) const;
    void OnToggled(bool isOn) const { UpdateSelection(isOn, _mySkin); }

    Ref<Skin> _mySkin;
    Ref<Toggle> skinSelection;
    Ref<Outline> outline;
};

/// A bundle's cell.
class BundleVisual : public Component {};

}  // namespace Zelmor
