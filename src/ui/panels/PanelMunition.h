#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "framework/events/TXGameEvent.h"

namespace Zelmor {

class CanvasGroup;
class Image;

class MunitionItem : public Component {
public:
    Ref<Image> image;
};

class PanelMunitionSettings : public Asset {
public:
    bool usePanelMunition = false;
    Ref<MunitionItem> itemTemplate;
    /// The most shots that a level can have.
    int poolCount = 20;
};

/// A row with an icon for each shot that is left. It removes itself unless its settings ask for it.
class PanelMunition : public Component {
public:
    Ref<PanelMunitionSettings> settings;
    Ref<TXGameEvent> panelMunitionEmptyEvent;
    Ref<CanvasGroup> canvasGroup;

    void OnCreated() override;
    void Init(int count);
    void Reset();
    bool canUseMunition() const { return !listMunitionCurrent.empty(); }
    /// Takes the leftmost icon.
    void DOUseOneMunition();

    void OnGameManagerStarted() {}
    void OnGameStarted(bool isStarted) const;
    void OnGridStepCompleted(bool isPerfect) const;
    void OnLevelCompleted(int level, bool success, int score) const;
    void OnMainSceneWillBeReloaded() { Reset(); }

private:
    std::vector<Ref<MunitionItem>> listMunitionPooled;
    std::vector<Ref<MunitionItem>> listMunitionCurrent;
};

}  // namespace Zelmor
