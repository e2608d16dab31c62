#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

/// Keeps a deadly prop out of the first levels and the bonus levels.
class DangerActivation : public Component {
public:
    void StartStep() override;
};

}  // namespace Zelmor
