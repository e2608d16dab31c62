#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class Image;
class RectTransform;
class Text;
class Toggle;

/// One row of the flag list: while it is shown, its toggle drives the flag every frame.
class ButtonSOCreativeTestApp : public Component {
public:
    static constexpr Color kOnColor{0, 1, 0, 1};
    static constexpr Color kOffColor{0, 0, 1, 1};

    Ref<GlobalBool> globalBool;
    Ref<Toggle> toggle;
    Ref<Text> text;
    Ref<Image> image;

    void Init(const Ref<GlobalBool>& flag);
    void FrameStep() override;
    void OnClicked() const;
};

/// The collapsible list of developer flags and running A/B tests, built once.
class ButtonSOCreativeTestAppManager : public Component {
public:
    static constexpr std::string_view kFlagFolder = "EDITOR GLOBAL BOOL";

    Ref<ButtonSOCreativeTestApp> buttonSoTemplate;
    std::vector<Ref<GlobalBool>> _globalBools;
    Ref<SceneObject> container;
    bool isOpen = false;

    void OnCreated() override;
    void OnClicked();
};

}  // namespace Zelmor
