#pragma once

#include "engine/scene/Component.h"
#include "framework/events/TXGameEvent.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

/// The start screen's offer of a video before the race. What the video grants is bound to `OnStartRVTaken`.
class StartRVButton : public Component {
public:
    Ref<GlobalBool> GameHasStarted;
    /// Watched for this level.
    Ref<GlobalBool> StartRVTaken;
    Ref<GlobalInt> FS_INTERSTITIAL_SHOWN_COUNT;
    Ref<SceneObject> Root;
    Ref<SceneObject> RVDock;
    Ref<TXGameEvent> OnStartRVTaken;
    int MinlevelToShow = 2;

    void OnCreated() override { HideUnlessOffered(); }
    void OnEnable() override { HideUnlessOffered(); }

    void OnRvClicked();
    void OnGameManagerStarted();
    void Refresh() const;
    void OnABTesstInitialized() const;
    void Hide() const;

private:
    static bool IsOffered();
    void HideUnlessOffered() const;
    void OnRvShown(bool success);
};

}  // namespace Zelmor
