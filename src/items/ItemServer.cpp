/*
 * Translates the message once, when the record is built.
 */
#include "items/ItemServer.h"

#include "framework/services/TXLocalizationManager.h"

namespace Zelmor {

PaymentComingSoonServer::PaymentComingSoonServer() : message(TXLocalizationManager::Translate("Coming Soon")) {}

}  // namespace Zelmor
