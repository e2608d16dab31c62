#pragma once

#include <vector>

#include "framework/components/TXBehaviour.h"

namespace Zelmor {

class GlobalPlayerPrefsListString;
class PanelNewItemUnlocked;
namespace Internal {
class Item;
}

/// Shows each item in the new-item popup once for good: the shown ones are stored.
class PanelNewItemUnlockedControllerSO : public TXBehaviour {
public:
    static inline Ref<PanelNewItemUnlockedControllerSO> instance;

    Ref<SceneObject> mySceneObject;  // the popup's container, which its panel registers
    Ref<PanelNewItemUnlocked> panelNewItemUnlocked;

    void OnCreated() override { instance = this; }
    void DONewItemPanelLogic(const std::vector<Ref<Internal::Item>>& allItems) { Show(allItems); }
    /// Shows the first item that has not been shown, if it can be shown.
    void Show(const std::vector<Ref<Internal::Item>>& items);
    void Show(const Ref<Internal::Item>& itemToShow);
    void Set_listItemsAlreadyUnlocked(const Ref<GlobalPlayerPrefsListString>& list);
    void ActiveContainer() const { mySceneObject->SetActive(true); }

private:
    bool WasShown(const Internal::Item& item) const;
    static void MakeInertForInterface(SceneObject& preview);

    Ref<GlobalPlayerPrefsListString> _listItemsAlreadyUnlocked;
};

}  // namespace Zelmor
