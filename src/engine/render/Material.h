#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Zelmor {

class Texture;
struct Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class Shading {
    Lit,
    Unlit,
    Sea,  ///< Drifting ripples on a level surface, from `color` nearby to `secondColor` far off.
    Sky,  ///< For `RenderSettings::sky`: `color` low down, `secondColor` overhead, `texture` as a panorama over both.
};

enum class Blend { Opaque, Transparent, Additive };

/// How a surface looks. Materials that differ only in `color` are drawn together, so copies are cheap.
struct Material {
    std::string name;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color color = kWhite;
    Color secondColor = kWhite;
    Color emission = kBlack;  // added to a lit surface
    float smoothness = 0;     // 0..1: how strong the sun's highlight is
    float metallic = 0;       // 0..1: how much the highlight takes the surface's colour
    float rotation = 0;       // of a sky's panorama about y, in degrees
    std::shared_ptr<Texture> texture;
    Vector2 tiling{1, 1};
    bool isDoubleSided = false;
    bool isFogged = true;  // one that is not is seen as far as the camera sees

    static MaterialPtr Lit(Color color = kWhite, float smoothness = 0);
    static MaterialPtr Unlit(Color color = kWhite, Blend blend = Blend::Opaque, std::shared_ptr<Texture> texture = {});
    static MaterialPtr Sea(Color deep, Color far);
    static MaterialPtr Sky(Color bottom, Color top);
    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    /// The same fields by property name; an unknown name is an error.
    /// "_Color", "_TintColor", "_DeepColor" and "_Color1" are `color`; "_FarColor" and "_Color2" are `secondColor`.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    /// "_Smoothness", "_Metallic" and "_Rotation".
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
};

}  // namespace Zelmor
