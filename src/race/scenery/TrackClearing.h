#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Zelmor {

/// One background serves tracks of every shape: this hides the pieces of it that would stand in the way of its level.
class TrackClearing : public Component {
public:
    std::vector<Ref<SceneObject>> tallPieces;
    float clearance = 17;  // from the centre line, seen from above

    void StartStep() override;
};

}  // namespace Zelmor
