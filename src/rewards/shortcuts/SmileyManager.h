#pragma once

#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Random.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

class Camera;
class Image;

/// The emoji that the race can react with.
class SmileyConfig : public Asset {
public:
    std::vector<SpritePtr> OpponentGetFirstSmileys;
    std::vector<SpritePtr> PlayerGetFirstSmileys;
    std::vector<SpritePtr> GameStartedSmileys;
};

/// Pops an emoji above the race when it starts and when the lead changes, turned to the camera.
class SmileyManager : public Component {
public:
    Ref<SmileyConfig> Config;
    /// Shows the emoji.
    Ref<Image> SpriteRenderer;
    /// Pops.
    Ref<SceneObject> AnimatedTr;

    void OnCreated() override;
    void FrameStep() override;

    /// 1: the player took the lead; 2: the player lost it.
    void OnRankChanged(int rank);
    void OnPlayerGetFirst();
    void OnOpponentGetFirst();
    void OnGameStarted();
    /// Reacts to the race's start only.
    void OnGameHasStarted(bool started) {
        if (started) OnGameStarted();
    }
    void OnFinished(bool isPlayer);

private:
    void PopOneOf(const std::vector<SpritePtr>& sprites);
    void ChangeSpriteAndAnimated(const SpritePtr& sprite);

    Tween _anim;
    bool _playerReachedLine = false;
    Ref<Camera> _mainCamera;
    RandomStream looks;  // the emoji do not change how a race goes
};

}  // namespace Zelmor
