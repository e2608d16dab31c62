#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

class ButtonWOF;
class FreeChestButton;
class QuestsButton;
class ShopButton;

/// Decides, as each level gets ready, which of the start screen's meta buttons show: on level 1 the quests alone, by
/// their flags, and from level 2 each by level and by flag.
class RavelinButtonsVisibility : public Component {
public:
    static constexpr int kFirstLevel = 2;

    Ref<ShopButton> _shopButton;
    Ref<FreeChestButton> _freeChestButton;
    Ref<ButtonWOF> _buttonWOF;
    Ref<QuestsButton> _questsButton;

    void OnCreated() override { EnableCanvases(); }

    void OnGameManagerStarted();
    void OnGameStarted(bool started) const;

private:
    template <class MetaButton>
    static void Decide(const Ref<MetaButton>& button, bool isShown);
    void EnableCanvases() const;
    void HideAll() const;
};

}  // namespace Zelmor
