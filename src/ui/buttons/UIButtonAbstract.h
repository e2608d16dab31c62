#pragma once

#include "engine/scene/Component.h"
#include "ui/settings/MenuManagerSettings.h"

namespace Zelmor {

class CanvasGroup;

class IUIElement {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual Ref<CanvasGroup> GetCanvasGroup() const = 0;
    virtual void Setup() = 0;

protected:
    ~IUIElement() = default;
};

/// A base for buttons that show at once and fade away.
class UIButtonAbstract : public Component, public IUIElement {
public:
    Ref<CanvasGroup> canvasGroup;

    static Ref<MenuManagerSettings> settings() { return MenuManagerSettings::instance; }

    void StartStep() override { Setup(); }
    void Setup() override {}
    void Show() override;
    /// It takes no more taps from now on.
    void Hide() override;
    virtual void OnHideCompleted();
    Ref<CanvasGroup> GetCanvasGroup() const override { return canvasGroup; }
    virtual void OnClicked() {}

protected:
    UIButtonAbstract() = default;
};

}  // namespace Zelmor
