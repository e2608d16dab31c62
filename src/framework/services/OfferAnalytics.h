#pragma once

#include <string>

/// The events that every screen with something on offer sends.
namespace Zelmor::OfferAnalytics {

/// "Module_Open"
void ModuleOpened(const std::string& moduleType);
/// "rv_trigger"
void VideoOffered(const std::string& videoType);
/// "RV_Watched"
void VideoWatched(const std::string& source);
/// "Transaction"
void Transaction(const std::string& type, const std::string& source, int balance);

}  // namespace Zelmor::OfferAnalytics
