#pragma once

#include "engine/core/Event.h"
#include "items/Item.h"

namespace Zelmor {

class Player;
class SceneObject;
class Skin;

using SkinEvent = Event<Ref<Skin>>;

/// A look for the player's racer, which can be collected (owned) and used (worn). Every change of either is saved.
class Skin : public Item {
public:
    /// Becomes `itemName` at a `Reset`.
    std::string _name;
    /// The model that the shop shows.
    Ref<SceneObject> skin;
    Ref<Player> playerTemplate;
    int scaleInShopPreview = 3;
    /// The skin manager leaves a disabled skin out.
    bool enabled = true;
    bool unlockAtStart = false;
    double price = 0;

    /// Each time that it is marked collected, even if it was already.
    SkinEvent onSkinPurchasedSuccessfully;
    SkinEvent onSkinSelected;

    bool IsCollected() const { return isCollected; }
    void SetIsCollected(bool collected);
    bool IsUsed() const { return isUsed; }
    /// Putting it on changes the racer at once. It takes no other skin off: that is for the caller to do.
    void SetIsUsed(bool used);
    void Save() const;

    Ref<SceneObject> GetSkinTemplate() const { return skin; }
    Ref<SceneObject> previewTemplate() const { return skin; }
    bool ShowIf() const { return static_cast<bool>(skin); }

    /// The first time, this also reports the unlock.
    void Collect(int amount = 1) override;
    void LoadFrom(const SavedItem& saved) override;
    void Initialize(const ItemServer& record) override;
    /// Does nothing without a model.
    void Reset() override;

private:
    bool isCollected = false;
    bool isUsed = false;
};

}  // namespace Zelmor
