#include "content/items/Currencies.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/kit/KitArt.h"
#include "items/ItemManager.h"
#include "items/currencies/CurrencyManager.h"
#include "items/skins/SkinManager.h"

namespace Zelmor {

Currencies::Currencies() {
    Currency& coin = Create(coins, "Data/Currencies/Coins");
    coin.id = 1;
    coin.itemName = "Coins";
    coin.icon = Kit::Icons().coin;
    coin.maxAmount = 999'999'999;  // the counters hold it in an int
}

void AddItemManagers() {
    const Ref<Currency> coins = Authored<Currencies>().coins;
    const auto root = SceneObject::Create("Items");
    root->KeepAcrossLoads();
    root->AddComponent<ItemManager>();
    root->AddComponent<CurrencyManager>()->currencies = {coins};
    root->AddComponent<SkinManager>();
}

void StartWithCoins(int balance) {
    Currency& coins = *Authored<Currencies>().coins;
    coins.defaultAmount = balance;  // a first session starts from this instead of the save
    coins.SetValue(balance);
}

}  // namespace Zelmor
