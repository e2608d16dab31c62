/*
 * Puts one reward module on screen in place of the objects in `objectToToggle`, and takes it off
 * again. The index and name forms of `Show` find a module and pass it to the first form; `Hide`
 * undoes its steps. The canvas's own active flag is the record of whether something is shown.
 */
#include "rewards/modules/RVWrapper.h"

#include "framework/utilities/SUtil.h"
#include "items/currencies/Currency.h"
#include "rewards/coins/RewardManager.h"
#include "rewards/item_rewards/ItemParticlesAnimator.h"

namespace Zelmor {

void RVWrapper::StartStep() {
    // A module may have been shown before this start step, and then it must stay.
    if (!VisibilityState()) HideRvModules();
}

void RVWrapper::Show(const Ref<RVModule>& module, std::string_view callerFilePath) {
    SUtil::disableAll(objectToToggle);
    HideRvModules();
    canvas->SetActive(true);
    // Set before `OnShow`, so that `ModuleName` already answers for the new module.
    rvModuleAuthorized = module;
    module->Owner().SetActive(true);
    module->OnShow();
    OnStartRVModule->Invoke(true, module->Owner().name);
    OnShow(callerFilePath);
}

bool RVWrapper::Show(int index, std::string_view callerFilePath) {
    if (index < 0 || index >= Count(rvModules)) {
        OnStartRVModule->Invoke(false, "No RVModules in the RVWrapper list");
        return false;
    }
    Show(rvModules[index], callerFilePath);
    return true;
}

bool RVWrapper::Show(const std::string& name, std::string_view callerFilePath) {
    for (const auto& module : rvModules) {
        if (module->Owner().name != name) continue;
        Show(module, callerFilePath);
        return true;
    }
    OnStartRVModule->Invoke(false, "No RVModules find with the name " + name);
    return false;
}

void RVWrapper::Hide() {
    if (!VisibilityState() || !rvModuleAuthorized) return;
    SUtil::enableAll(objectToToggle);
    HideRvModules();
    canvas->SetActive(false);
    // A module passed to `Show` by reference need not be in `rvModules`, so it is switched off by
    // itself. The reference is kept afterwards, so `ModuleName` still answers during `OnHide`.
    rvModuleAuthorized->Owner().SetActive(false);
    rvModuleAuthorized->OnHide();
    OnEndRVModule->Invoke(rvModuleAuthorized->Owner().name);
    OnHide();
}

void RVWrapper::InternalCurrencyAnimation(int quantity) const {
    RewardManager::FlyForShow(CoinParent, CoinDestination, quantity);
}

void RVWrapper::ExternalCurrencyAnimation(const Currency& currency, int quantity) const {
    if (rvModules.empty()) return;
    const RVModule& first = *rvModules.front();
    ItemParticlesAnimator::Instance()->NewGenericRewardAnimation(
        currency, first.itemAnimation, quantity, *first.animationSource, first.animationDestination->Position());
}

void RVWrapper::HideRvModules() const {
    for (const auto& module : rvModules) module->Owner().SetActive(false);
}

}  // namespace Zelmor
