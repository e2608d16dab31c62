#pragma once

#include <vector>

#include "framework/components/SingletonBehaviour.h"
#include "items/AssetSearch.h"
#include "items/skins/Skin.h"

namespace Zelmor {

/// Holds the enabled skins and the one that the player's racer wears, and hands out those that come with the game.
class SkinManager : public SingletonBehaviour<SkinManager> {
public:
    /// At first the first used skin, if there is one; afterwards the race keeps it up to date.
    Ref<Skin> currentSkin;

    /// Every managed skin's own events, passed on.
    SkinEvent OnSkinPurchasedSuccessfully;
    SkinEvent OnSkinSelected;

    static void CollectSkin(const Ref<Skin>& skin);
    /// Takes a collected skin away, and off.
    static void LoseSkin(const Ref<Skin>& skin);

    void StartStep() override;

    /// Puts it on, and takes every other skin off.
    void Wear(Skin& skin) const;
    void CollectAllSkins() const { DoOnAllSkins(&CollectSkin); }
    void LoseAllSkins(bool areYouSure) const;
    void DoOnAllSkins(const std::function<void(const Ref<Skin>&)>& action) const;

    /// Empty until the manager has started.
    const std::vector<Ref<Skin>>& GetSkins() const { return skins; }
    /// These three need only the items to be loaded.
    std::vector<Ref<Skin>> GetSkins(const Predicate<Skin>& passes) { return AllWhere(LoadedSkins(), passes); }
    Ref<Skin> GetSkin(const Predicate<Skin>& passes) { return FirstWhere(LoadedSkins(), passes); }
    Ref<Skin> GetSkin(int id) { return FirstWithId(LoadedSkins(), id); }

private:
    void Initialize();
    const std::vector<Ref<Skin>>& LoadedSkins();

    std::vector<Ref<Skin>> skins;
    bool isInitialized = false;
};

}  // namespace Zelmor
