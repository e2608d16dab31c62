/*
 * Builds one shader variant from text: a version line, the defines, the common code and then the
 * shader's own file, for the vertex and the fragment stage alike. Once linked, the program gets
 * its fixed texture units and block binding, and its uniform locations are looked up once for Set
 * to use later. Any failure ends in a StartupError that carries the driver's log.
 */
#include "engine/render/gl/Program.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/storage/AssetFolder.h"

namespace Zelmor {
namespace {

// The order must match the enum Uniform, whose values index the locations: Blending is 3 and finds
// "blending".
constexpr std::array kUniformNames{"surface", "emission", "secondColor", "blending"};

[[noreturn]] void Fail(std::string_view file, GLuint object, decltype(&glGetShaderInfoLog) readLog) {
    std::array<char, 400> log{};
    readLog(object, Count(log), nullptr, log.data());
    std::ranges::replace(log, '\n', ' ');
    throw StartupError(
        fmt::format("assets/{} does not build; mend it or update the graphics driver: {}", file, log.data()));
}

void Attach(GLuint program, GLenum stage, const std::string& preamble, const std::string& file) {
    const std::string source = preamble + AssetFolder::Read(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lasts as long as the program

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) Fail(file, shader, glGetShaderInfoLog);
}

}  // namespace

Program::Program(std::string_view shader, std::initializer_list<std::string_view> defines) {
    std::string preamble = "#version 300 es\n";
    // The defines precede the common code so that it can depend on them too; the version has to
    // stay the first line.
    for (const std::string_view define : defines) preamble += fmt::format("#define {}\n", define);
    // Restarting the count makes the driver's log give line numbers of the shader's own file. The
    // common file must end in a line break, or the directive would not start a line.
    preamble += AssetFolder::Read("shaders/common.glsl") + "#line 1\n";

    const std::string path = fmt::format("shaders/{}", shader);
    Attach(name, GL_VERTEX_SHADER, preamble, path + ".vert");
    Attach(name, GL_FRAGMENT_SHADER, preamble, path + ".frag");
    glLinkProgram(name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) Fail(path, name, glGetProgramInfoLog);

    // glUniform calls act on the program in use. The units stay stored in the program, so setting
    // them once is enough.
    Use();
    glUniformBlockBinding(name, glGetUniformBlockIndex(name, "View"), kViewBinding);
    glUniform1i(glGetUniformLocation(name, "picture"), kPictureUnit);
    glUniform1i(glGetUniformLocation(name, "shadowMap"), kShadowUnit);
    std::ranges::transform(kUniformNames, locations.begin(),
                           [this](const char* uniform) { return glGetUniformLocation(name, uniform); });
}

void Program::Set(Uniform uniform, Vector4 value) const {
    glUniform4f(locations[static_cast<std::size_t>(uniform)], value.x, value.y, value.z, value.w);
}

}  // namespace Zelmor
