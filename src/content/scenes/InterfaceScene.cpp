#include "content/coins/Coins.h"
#include "content/items/Currencies.h"
#include "content/menus/InterfaceRoot.h"
#include "content/menus/TouchToPlay.h"
#include "content/scenes/MainSceneBuilders.h"
#include "content/shop/ShopScreen.h"

namespace Zelmor {

// Items come first, then the currency and skin managers, then the shop: another order wipes the coins.
void BuildInterfaceScene() {
    AddItemManagers();
    const Ref<IMenuManager> menu = AddInterfaceRoot();
    AddCoinCounter(menu->Owner());
    AddTouchToPlay(menu->Owner());
    AddShop();
}

}  // namespace Zelmor
