#pragma once

#include "framework/components/TXBehaviour.h"

namespace Zelmor {

/// Marks the hand that points at an upgrade button.
class ButtonUpgradeTuto : public TXBehaviour {
public:
    void SHOW() const { Owner().SetActive(true); }
};

}  // namespace Zelmor
