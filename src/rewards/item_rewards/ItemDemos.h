#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class Item;
class ItemAnimationData;
class ItemClaimer;

/// Demonstrates bursts of item pictures, and logs their events.
class ButtonFeatures : public Component {
public:
    Ref<SceneObject> origin;
    Ref<SceneObject> destination;
    Ref<ItemAnimationData> animation;
    Ref<Item> coin;
    Ref<Item> gem;
    int coinQuantity = 0;
    int gemQuantity = 0;
    bool showEventsCallback = true;

    void OnEnable() override;
    void OnDisable() override;

    void AddCoins() const { Burst(*coin, coinQuantity); }
    void AddGems() const { Burst(*gem, gemQuantity); }
    void Clear() const;

private:
    void Burst(const Item& item, int quantity) const;
    void LogEvent(std::string_view what, const Component& picture) const;
};

/// Demonstrates the claim popup, with one of its skins.
class DemoButton : public Component {
public:
    Ref<ItemClaimer> itemClaimer;
    std::vector<Ref<Item>> skins;

    void LaunchItemClaimer() const;
};

}  // namespace Zelmor
