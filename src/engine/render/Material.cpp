/*
 * Builds the common kinds of material and gives access to their fields by property name. The name
 * is resolved to a pointer to member, which getters and setters then apply to their own object, so
 * both share one table of names.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Zelmor {
namespace {

// Several names may lead to one field, so setting "_TintColor" also changes what "_Color" returns.
Color Material::*ColorField(std::string_view property) {
    if (property == "_Color" || property == "_TintColor" || property == "_DeepColor" || property == "_Color1") {
        return &Material::color;
    }
    if (property == "_FarColor" || property == "_Color2") return &Material::secondColor;
    // Thrown before anything is written, so a failed `SetColor` leaves the material as it was.
    throw std::invalid_argument(fmt::format("a material has no colour called \"{}\"", property));
}

float Material::*FloatField(std::string_view property) {
    if (property == "_Smoothness") return &Material::smoothness;
    if (property == "_Metallic") return &Material::metallic;
    if (property == "_Rotation") return &Material::rotation;
    throw std::invalid_argument(fmt::format("a material has no number called \"{}\"", property));
}

}  // namespace

MaterialPtr Material::Lit(Color color, float smoothness) {
    // `Copy` moves nothing out of the temporary: it makes a new shared object, so each call gives
    // a material that can be changed on its own.
    return Material{.color = color, .smoothness = smoothness}.Copy();
}

MaterialPtr Material::Unlit(Color color, Blend blend, std::shared_ptr<Texture> texture) {
    return Material{.shading = Shading::Unlit, .blend = blend, .color = color, .texture = std::move(texture)}.Copy();
}

MaterialPtr Material::Sea(Color deep, Color far) {
    return Material{.shading = Shading::Sea, .color = deep, .secondColor = far}.Copy();
}

MaterialPtr Material::Sky(Color bottom, Color top) {
    return Material{.shading = Shading::Sky, .color = bottom, .secondColor = top}.Copy();
}

Color Material::GetColor(std::string_view property) const {
    return this->*ColorField(property);
}

void Material::SetColor(std::string_view property, Color value) {
    // Changes the shared object itself, so whoever holds the same `MaterialPtr` sees the new
    // colour.
    this->*ColorField(property) = value;
}

float Material::GetFloat(std::string_view property) const {
    return this->*FloatField(property);
}

void Material::SetFloat(std::string_view property, float value) {
    this->*FloatField(property) = value;
}

}  // namespace Zelmor
