/*
 * Decides whether an item gets the popup, records it by name in the stored list and hands a copy
 * of its preview object to the panel. The list has to be set first, since both forms of Show do
 * nothing without it. The panel must also have registered itself, because Show activates its
 * container and calls it.
 */
#include "ui/new_item/PanelNewItemUnlockedControllerSO.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "framework/utilities/Layers.h"
#include "framework/values/GlobalPlayerPrefs.h"
#include "ui/new_item/Item.h"
#include "ui/new_item/PanelNewItemUnlocked.h"

namespace Zelmor {

void PanelNewItemUnlockedControllerSO::Show(const std::vector<Ref<Internal::Item>>& items) {
    if (!_listItemsAlreadyUnlocked) return;
    // One call shows at most one item. Null entries are passed over, but an unseen item without a
    // preview object still ends the search, and then nothing is shown.
    const auto unseen = std::ranges::find_if(items, [this](const auto& item) { return item && !WasShown(*item); });
    if (unseen != items.end()) Show(*unseen);
}

void PanelNewItemUnlockedControllerSO::Show(const Ref<Internal::Item>& itemToShow) {
    if (!itemToShow || !_listItemsAlreadyUnlocked || !itemToShow->sceneObjectToShowInUI) return;
    if (WasShown(*itemToShow)) return;
    const Ref<SceneObject> preview = Instantiate(itemToShow->sceneObjectToShowInUI);
    // The list is copied, extended and set back as a whole, so that the new entry goes through
    // SetValue.
    std::vector<std::string> shown = _listItemsAlreadyUnlocked->Value();
    shown.push_back(itemToShow->Identity());
    _listItemsAlreadyUnlocked->SetValue(shown);
    ActiveContainer();
    MakeInertForInterface(*preview);
    panelNewItemUnlocked->Show(preview, itemToShow->Identity());
}

void PanelNewItemUnlockedControllerSO::Set_listItemsAlreadyUnlocked(const Ref<GlobalPlayerPrefsListString>& list) {
    // The first list stays, and later ones are ignored.
    if (!_listItemsAlreadyUnlocked) _listItemsAlreadyUnlocked = list;
}

// Items whose objects share a name count as the same item. Callers make sure beforehand that the
// list is set.
bool PanelNewItemUnlockedControllerSO::WasShown(const Internal::Item& item) const {
    const std::vector<std::string> shown = _listItemsAlreadyUnlocked->Value();
    return std::ranges::find(shown, item.Identity()) != shown.end();
}

// It neither falls nor collides, and the interface's camera draws it in colours of its own.
void PanelNewItemUnlockedControllerSO::MakeInertForInterface(SceneObject& preview) {
    // Inactive children are searched too, so that a part switched on later has no body either.
    for (const auto& body : preview.GetComponentsInChildren<Rigidbody>(Search::IncludeInactive)) DestroyImmediate(body);
    preview.SetLayerRecursively(Layers::UI);
    for (const auto& renderer : preview.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        renderer->OwnMaterial();
    }
    for (const auto& collider : preview.GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
        collider->SetEnabled(false);
    }
}

}  // namespace Zelmor
