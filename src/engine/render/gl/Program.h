#pragma once

#include <array>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

namespace Zelmor {

inline constexpr int kPictureUnit = 0;
inline constexpr int kShadowUnit = 1;
inline constexpr GLuint kViewBinding = 0;

/// What the shaders take besides their view; each says what it reads from them.
enum class Uniform { Surface, Emission, SecondColor, Blending };

inline Vector4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// One variant of a pair of shaders in assets/shaders.
class Program {
public:
    /// `defines` names the variant: {"LIT", "TEXTURED"}. A shader that does not build is a `StartupError`.
    Program(std::string_view shader, std::initializer_list<std::string_view> defines);
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }
    /// While it is in use. A uniform that this variant does not read is ignored.
    void Set(Uniform uniform, Vector4 value) const;

private:
    GLuint name = glCreateProgram();
    std::array<GLint, 4> locations{};
};

}  // namespace Zelmor
