#include "framework/pooling/ITXPoolManager.h"

#include "engine/scene/World.h"

namespace Zelmor {

void ITXPoolManager::OnCreated() {
    poolParent = Owner();
    Owner().KeepAcrossLoads();
    Owner().SetPosition(kZero);
    Owner().SetRotation(kNoRotation);
    Owner().SetLocalScale(1);
}

void TXPoolManagerEventHandler::OnCreated() {
    iTxPoolManager = World::FindFirst<ITXPoolManager>();
    Owner().KeepAcrossLoads();
}

}  // namespace Zelmor
