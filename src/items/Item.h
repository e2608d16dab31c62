#pragma once

#include <string>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Color.h"
#include "engine/scene/Asset.h"

namespace Zelmor {

struct ItemServer;
struct SavedItem;

/// Something that the player can own. The item manager finds it under the resource folder "Data".
class Item : public Asset {
public:
    /// Unique among items and packs. Players' saves depend on it: never change one.
    int id = 0;
    std::string itemName;
    SpritePtr icon;
    Color color = kWhite;  // the icon's tint
    float iconScale = 1.7F;
    /// Shown in place of the icon while the item is a secret.
    SpritePtr questionMark;

    /// Gives the player this many of it.
    virtual void Collect(int amount) = 0;
    /// These two ignore a record of another kind of item.
    virtual void LoadFrom(const SavedItem& saved) = 0;
    virtual void Initialize(const ItemServer& record);
    std::string SaveKey() const { return std::to_string(id); }

    /// For authoring: makes it a blank item with a new id.
    virtual void Reset();
    void ForceResetId();
};

}  // namespace Zelmor
