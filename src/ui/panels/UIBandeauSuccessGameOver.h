#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class Image;
class Text;

/// The ribbon that announces a win, a loss or a bonus level.
class UIBandeauSuccessGameOver : public Component {
public:
    Ref<Image> imagePanel;
    Ref<Image> imagePanelBorder;
    Ref<Text> text;
    Ref<SceneObject> reflectImagesParent;
    bool isBonusBandeauAtStart = false;

    static std::string bandeauBonustext();

    void StartStep() override;
    void OnEnable() override { Settle(); }
    void OnDisable() override { Settle(); }

    /// Stops every motion, with each piece where it belongs.
    void Settle() const;
    /// `popped`, which is the ribbon or something around it, springs up; the text and its reflections slide in.
    void PopIn(SceneObject& popped) const;
};

}  // namespace Zelmor
