#pragma once

#include <string>
#include <vector>

#include "engine/core/PerRun.h"
#include "rewards/modules/RVModule.h"

namespace Zelmor {

class Currency;

/// The overlay that shows one reward module at a time.
class RVWrapper : public MetaScopeSingletonBehaviour<RVWrapper> {
public:
    /// Whether a module was shown, and its name or what went wrong.
    static inline PerRun<Event<bool, std::string>> OnStartRVModule;
    static inline PerRun<Event<std::string>> OnEndRVModule;

    /// Active exactly while a module is shown.
    Ref<SceneObject> canvas;
    /// Hidden meanwhile.
    std::vector<Ref<SceneObject>> objectToToggle;
    std::vector<Ref<RVModule>> rvModules;
    /// Where the modules' coins fly from, and to.
    Ref<SceneObject> CoinParent;
    Ref<SceneObject> CoinDestination;

    bool VisibilityState() const override { return canvas->IsActiveSelf(); }
    std::string ModuleName() const override { return rvModuleAuthorized ? rvModuleAuthorized->ClassName() : ""; }

    void StartStep() override;

    /// The analytics name the caller by its file. The last two answer whether there is such a module.
    void Show(const Ref<RVModule>& module, std::string_view callerFilePath = __builtin_FILE());
    bool Show(int index, std::string_view callerFilePath = __builtin_FILE());
    bool Show(const std::string& name, std::string_view callerFilePath = __builtin_FILE());
    bool ShowFromIGButton(int index) { return Show(index, inGameButtonCallerFilePath); }
    bool ShowFromIGButton(const std::string& name) { return Show(name, inGameButtonCallerFilePath); }
    /// Does nothing while no module is shown.
    void Hide();

    /// Flies coins to the counter, for show.
    void InternalCurrencyAnimation(int quantity) const;
    /// A burst of item pictures, as the first module is set up for.
    void ExternalCurrencyAnimation(const Currency& currency, int quantity) const;

private:
    static constexpr std::string_view inGameButtonCallerFilePath = "In Game Button";

    void HideRvModules() const;

    Ref<RVModule> rvModuleAuthorized;  // the one shown last
};

}  // namespace Zelmor
