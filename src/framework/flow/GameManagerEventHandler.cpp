/*
 * Stores the manager that calls are forwarded to, then hands it this object's channels and started
 * flag.
 */
#include "framework/flow/GameManagerEventHandler.h"

namespace Zelmor {

void GameManagerEventHandler::DOAwake(IGameManager& manager) {
    Log::Info("GameManagerEventHandler DO AWAKE");
    iGM = manager;
    DOiT();
}

void GameManagerEventHandler::DOiT() {
    iGM->SetChannels(*this);
    iGM->SetGameHasStartedGB(gameHasStarted);
}

}  // namespace Zelmor
