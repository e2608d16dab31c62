#pragma once

#include <string>

#include "engine/render/Bitmap.h"
#include "engine/scene/Asset.h"
#include "framework/settings/LevelInterface.h"

namespace Zelmor {

/// A level's thumbnail, which can be kept as text.
class UILevelDataSO : public Asset {
public:
    std::string Name;
    int levelNum = 0;
    Ref<LevelInterface> levelTemplate;
    Bitmap texture;
    Bitmap textureDefault;
    /// A PNG file in Base64.
    std::string byteString;

    /// Takes a screenshot as the thumbnail.
    void SaveImage();
    /// A text that is no picture is logged, and the thumbnail stays as it is.
    void LoadImage();
    /// A square about a point, moved inside the picture if need be; blank when it is too large for that.
    static Bitmap Crop(const Bitmap& picture, int x, int y, int cropSize);
};

}  // namespace Zelmor
