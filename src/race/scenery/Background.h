#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Zelmor {

/// The scenery around a track.
class Background : public Component {
public:
    MaterialPtr fogMaterialToChange;
    std::vector<MaterialPtr> objectMaterialsToChange;

    /// Recolours copies, and leaves the authored materials as they are. The fog keeps its alpha.
    void UpdateBackgroundColors(std::optional<Color> fogColor, std::optional<Color> objectColor);

private:
    void Replace(const std::vector<MaterialPtr>& originals, Color color) const;
};

/// Hangs its object in front of the main camera, as far off as it stood from its parent.
class CameraFog : public Component {
public:
    void StartStep() override;
};

}  // namespace Zelmor
