#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Zelmor {

class Animator;
class Currency;
class Image;
class Text;

/// Shows a currency's icon and balance.
class CurrencyCounter : public Component {
public:
    Ref<Image> icon;
    Ref<Text> amount;
    /// The main currency when left empty.
    Ref<Currency> currency;
    /// Plays `defaultClip` whenever something is added.
    Ref<Animator> animation;
    std::string defaultClip = "Added";

    void StartStep() override;

protected:
    virtual void Init();
    virtual void OnCurrencyAdded(const Ref<Currency>& changed);
    virtual void Display(const Ref<Currency>& changed);
};

}  // namespace Zelmor
