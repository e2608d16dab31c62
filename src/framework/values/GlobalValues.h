/*
 * Names the shared value assets by what they hold, singly or in lists. Most are plain aliases of
 * `IGlobalValue`, so two names for the same held type would be one type and could not be
 * overloaded apart. `GlobalString` is a class of its own, since it adds reading as text and
 * messages against creation from code.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "framework/values/IGlobalValue.h"
#include "framework/values/TXLocalPositions.h"

namespace Zelmor {

// Declared only: code that uses `GlobalAnimationCurved` needs the full type, because the asset
// holds the curve by value. Materials and textures sit behind shared pointers.
class AnimationCurve;
struct Material;
class Texture;

using GlobalBool = IGlobalValue<bool>;
using GlobalInt = IGlobalValue<int>;
using GlobalFloat = IGlobalValue<float>;
using GlobalColor = IGlobalValue<Color>;
using GlobalVector3 = IGlobalValue<Vector3>;
using GlobalAnimationCurved = IGlobalValue<AnimationCurve>;
using GlobalSceneObject = IGlobalValue<Ref<SceneObject>>;
using GlobalRenderTexture = IGlobalValue<std::shared_ptr<Texture>>;
using GlobalTransformPosRotScale = IGlobalValue<TXLocalPositions>;

using GlobalListInt = IGlobalValue<std::vector<int>>;
using GlobalListFloat = IGlobalValue<std::vector<float>>;
using GlobalListString = IGlobalValue<std::vector<std::string>>;
using GlobalListColor = IGlobalValue<std::vector<Color>>;
using GlobalListVector3 = IGlobalValue<std::vector<Vector3>>;
using GlobalListMaterial = IGlobalValue<std::vector<std::shared_ptr<Material>>>;
using GlobalListSceneObject = IGlobalValue<std::vector<Ref<SceneObject>>>;

class GlobalString : public IGlobalValue<std::string> {
public:
    // Declaring the constructor below removes the implicit default one, so it is asked for again.
    GlobalString() = default;
    /// Warns: author the asset empty, then `Set` it.
    explicit GlobalString(std::string text) : IGlobalValue(std::move(text)) {
        Log::Warning("tu n es pas censé creer par code un scriiptable object en mémoire");
    }

    // The reference points into the asset, so it shows later `Set` calls and must not outlive the
    // asset.
    operator const std::string&() const { return Get(); }  // NOLINT(google-explicit-constructor): reads as its text

    /// A text never becomes an asset: this logs an error and gives nothing.
    static Ref<GlobalString> FromString(const std::string& /*text*/) {
        Log::Error("tu n es pas censé faire ce cast");
        return {};
    }
};

}  // namespace Zelmor
