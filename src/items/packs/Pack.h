#pragma once

#include <string>
#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Asset.h"

namespace Zelmor {

struct PackServer;
struct SavedPack;

/// So many of the item with this id.
struct PackContent {
    int id = 0;
    int amount = 0;

    bool operator==(const PackContent&) const = default;
};

/// Items with amounts: a prize, or something for sale. The item manager finds it under the resource folder "Data".
class Pack : public Asset {
public:
    using PackEvent = Event<Ref<Pack>>;

    /// Unique among items and packs. Players' saves depend on it: never change one.
    int id = 0;
    std::string packName;
    std::vector<PackContent> contents;
    SpritePtr image;
    Color color = kWhite;  // the image's tint

    PackEvent onCollectSuccessful;
    PackEvent onCollectFailed;

    /// Hands the whole pack out, and says how that went.
    void Collect() { (OnCollect() ? onCollectSuccessful : onCollectFailed).Invoke(this); }

    virtual void LoadFrom(const SavedPack& saved) = 0;
    std::string SaveKey() const { return std::to_string(id); }
    /// The item manager has loaded it.
    virtual void OnInitialized() {}

    virtual void Initialize(const PackServer& record);
    /// A record with no ids, or not as many amounts as ids, leaves the contents as they are.
    const std::vector<PackContent>& GetContentFromServer(const PackServer& record);

    /// For authoring: makes it a blank pack with a new id.
    virtual void Reset();
    virtual void ForceResetid();

protected:
    virtual bool OnCollect() = 0;
    /// Gives each content in turn; unknown items are skipped.
    void GiveContents() const;
};

}  // namespace Zelmor
