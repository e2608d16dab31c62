/*
 * Declares the singleton panel that announces one item at a time and reports its closing to the
 * caller.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Bind.h"
#include "framework/components/SingletonBehaviour.h"

namespace Zelmor {

class Image;
class Text;

/// Announces an unlocked item with its picture over turning rays.
class SpriteUnlockPanel : public SingletonBehaviour<SpriteUnlockPanel> {
public:
    Ref<Text> unlockedText;
    Ref<Image> itemImage;
    Ref<SceneObject> containerGO;
    std::vector<Ref<Image>> radialImages;

    void OnCreated() override;

    // `name` is translated inside, so pass the untranslated text.
    void Show(const SpritePtr& sprite, const std::string& name, Action onCloseCallback = {});
    void Close();

private:
    // Held from Show to Close; empty when nobody waits.
    Action _onCloseCallback;
};

}  // namespace Zelmor
