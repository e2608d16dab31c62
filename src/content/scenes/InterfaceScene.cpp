#include "content/items/Currencies.h"
#include "content/menus/InterfaceRoot.h"
#include "content/scenes/MainSceneBuilders.h"
#include "content/shop/ShopScreen.h"

namespace Zelmor {

// Items come first, then the currency and skin managers, then the shop: another order wipes the coins.
void BuildInterfaceScene() {
    AddItemManagers();
    AddInterfaceRoot();
    AddShop();
}

}  // namespace Zelmor
