#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "ui/panels/UIPanelInterface.h"

namespace Zelmor {

class UIBandeauSuccessGameOver;
class UIButtonNextLevel;

/// Base of the two panels that close a level. They outlive it, so `Setup` puts everything back for the next.
class UIPanelLevelEndInterface : public UIPanelInterface {
public:
    Ref<UIButtonNextLevel> buttonNextLevel;
    Ref<UIBandeauSuccessGameOver> uiBandeau;
    Ref<SceneObject> panelParent;

    void StartStep() override { container->Hide(); }
    virtual void Setup();
    virtual void OnSuccess() {}
    virtual void OnGameOver() {}
    virtual void DoAnimPanel();
    void OnLevelCompleted(int level, bool success, int score);

protected:
    void StyleBanner(Color main, Color border, Color text, float angle) const;
    void PlaceBanner(float reflectionsX) const;
    /// In real seconds; `Setup` calls it off.
    void After(float delay, Action show);

private:
    Tween pendingShow;
};

}  // namespace Zelmor
