#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/components/TXBehaviour.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class Text;

/// The hint of a tutorial zone. Its template is inactive, and the zone shows it.
class TutoLiveInGameTemplateInterface : public TXBehaviour {
public:
    Ref<Text> textStandard;
    Ref<GlobalListString> tutoTexts;
    Event<> onShown;

    void OnCreated() override;
    void StartStep() override { onShown.Invoke(); }
    /// The first text, translated.
    std::string GetTutoText() const;
};

/// A stretch of a tutorial level in which a hint comes up as soon as no finger is on the screen. It works once, and
/// removes itself from any other level.
class TutoLiveInGameInterface : public Component {
public:
    Ref<GlobalBool> gameHasStarted;
    Ref<TutoLiveInGameTemplateInterface> hintTemplate;

    void OnCreated() override;
    void OnDestroy() override;
    virtual void DOEnterZone(Collider& other);
    virtual void DOExitZone(Collider& other);
    virtual Routine TouchListening();

private:
    void Finish();

    bool isEntered = false;
    Ref<TutoLiveInGameTemplateInterface> hintSpawned;
};

class TutoLiveInGameStartInterface : public Component {
public:
    Ref<TutoLiveInGameInterface> _tutoLiveInGameInterface;

    void OnTriggerEnter(Collider& other) override { _tutoLiveInGameInterface->DOEnterZone(other); }
};

class TutoLiveInGameEndInterface : public Component {
public:
    Ref<TutoLiveInGameInterface> _tutoLiveInGameInterface;

    void OnTriggerEnter(Collider& other) override { _tutoLiveInGameInterface->DOExitZone(other); }
};

}  // namespace Zelmor
