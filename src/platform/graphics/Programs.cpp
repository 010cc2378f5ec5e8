/*
 * Holds the shaders for drawing and builds programs from them, or from a kernel's text. ForDrawing
 * turns flags into defines that choose parts of one fragment shader, ForCompute takes its text as
 * it is, and both go through Link, which puts the preamble before each stage. Both need a current
 * context.
 */
#include "platform/graphics/Programs.h"

#include "engine/base/Log.h"
#include "engine/render/GraphicsDevice.h"

#include <GLES3/gl31.h>

namespace Platform::Programs {

namespace {

// The version has to be the very first thing in a shader, so nothing may come before it. The line
// directive makes messages count from the start of the stage's own text.
constexpr const char* PREAMBLE = R"(#version 310 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp image2D;
#line 1
)";

// Positions are in pixels of the target and are mapped to the range -1 to 1: at a width of 800, x
// = 200 becomes 200 / 800 * 2 - 1 = -0.5. The flat outputs are not interpolated but come from one
// vertex of each triangle, so its three vertices should agree on them.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) uniform vec2 targetSize;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec2 inPoint;
layout(location = 3) in vec2 inExtent;
layout(location = 4) in vec4 inForm;
layout(location = 5) in float inTextured;
layout(location = 6) in vec4 inColour;
out vec2 uv;
out vec2 point;
out vec4 colour;
flat out vec2 extent;
flat out vec4 form;
flat out float textured;

void main() {
    gl_Position = vec4(inPosition / targetSize * 2.0 - 1.0, 0.0, 1.0);
    uv = inUv;
    point = inPoint;
    colour = inColour;
    extent = inExtent;
    form = inForm;
    textured = inTextured;
}
)";

constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D picture;
in vec2 uv;
in vec2 point;
in vec4 colour;
flat in vec2 extent;
flat in vec4 form;
flat in float textured;
out vec4 result;

vec4 Sample() {
#if SHRINK
    vec2 x = dFdx(uv) * 0.25;
    vec2 y = dFdy(uv) * 0.25;
    return 0.25 * (texture(picture, uv - x - y) + texture(picture, uv + x - y) +
                   texture(picture, uv - x + y) + texture(picture, uv + x + y));
#elif SHAPE
    return max(texture(picture, uv), 1.0 - textured);
#else
    return texture(picture, uv);
#endif
}

float ShapeCoverage() {
    vec2 corner = abs(point) - extent + form.x;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - form.x;
    outside = max(outside, -outside - form.y);
#if SWEEP
    float angle = form.w * 6.2831853;
    float pastEnd = dot(point, vec2(cos(angle), -sin(angle)));
    outside = max(outside, form.w < 0.5 ? max(-point.x, pastEnd) : min(-point.x, pastEnd));
#endif
    float coverage = clamp(0.5 - 0.5 * outside / form.z, 0.0, 1.0);
    return form.z > 0.5 ? coverage * coverage * (3.0 - 2.0 * coverage) : coverage;
}

float CapsuleCoverage(vec2 end) {
    vec2 nearest = end * clamp(dot(point, end) / max(dot(end, end), 1e-6), 0.0, 1.0);
    return clamp(0.5 + form.x - distance(point, nearest), 0.0, 1.0);
}

// Blended over the segment before, this leaves the greater of the two coverages and not their sum.
float SegmentCoverage() {
    float earlier = CapsuleCoverage(extent) * form.z;
    return max(CapsuleCoverage(vec2(form.y, 0.0)) - earlier, 0.0) / max(1.0 - earlier * colour.a, 1e-4);
}

void main() {
    result = colour;
#if TEXTURE
    result *= Sample();
#endif
#if SHAPE
    result *= ShapeCoverage();
#elif SEGMENT
    result *= SegmentCoverage();
#endif
}
)";

struct Stage {
    GLenum kind;
    std::string text;
};

// No stage's compile status is checked, because a stage that failed makes linking fail too.
// Messages are gathered along the way and logged only then.
GLuint Link(std::initializer_list<Stage> stages) {
    const GLuint program = glCreateProgram();
    std::string complaints;
    std::array<char, 2048> log{};
    for (const Stage& stage : stages) {
        const GLuint shader = glCreateShader(stage.kind);
        const std::array<const char*, 2> sources{PREAMBLE, stage.text.c_str()};
        glShaderSource(shader, sources.size(), sources.data(), nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        complaints += log.data();
        glAttachShader(program, shader);
        // An attached shader is only marked here, and goes together with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        Engine::Log::Error("A shader does not compile: {}{}", complaints, log.data());
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

} // namespace

unsigned ForDrawing(unsigned shading) {
    namespace Shading = Engine::Shading;
    // A flag is printed as its bit, and the preprocessor takes any number but 0 as true. Blending
    // is not among them, which lets GlesDevice share a program between blended and unblended
    // drawing.
    const std::string flags =
        fmt::format("#define TEXTURE {}\n#define SHAPE {}\n#define SWEEP {}\n#define SHRINK {}\n#define SEGMENT {}\n",
                    shading & Shading::TEXTURE, shading & Shading::SHAPE, shading & Shading::SWEEP,
                    shading & Shading::SHRINK, shading & Shading::SEGMENT);
    return Link({{GL_VERTEX_SHADER, VERTEX_SHADER}, {GL_FRAGMENT_SHADER, flags + FRAGMENT_SHADER}});
}

unsigned ForCompute(const std::string& text) {
    return Link({{GL_COMPUTE_SHADER, text}});
}

} // namespace Platform::Programs
