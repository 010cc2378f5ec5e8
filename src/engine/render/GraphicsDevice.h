#pragma once

#include "engine/render/Bitmap.h"

#include <array>
#include <span>

namespace Engine {

/// Pixels with premultiplied alpha on a GraphicsDevice. It may outlive the device, but is of no use then.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
    virtual bool IsLost() const = 0;
};

/// A corner of a triangle. Every length is in pixels.
struct Vertex {
    Vector2 position;
    Vector2 uv;
    Vector2 point;      ///< In a shape, from its centre; in a segment, from its start, with x along it.
    Vector2 extent;     ///< Half a shape's size; the `point` at which the segment before this one starts.
    Vector4 form;       ///< A shape's radius, outline, softness and sweep; a segment's radius, length and 1 if joined.
    float textured = 0; ///< 0 ignores the batch's texture.
    std::array<std::uint8_t, 4> colour{}; ///< Premultiplied.
};

/// What is done for each pixel of a batch, as a set of flags. Each one costs time, above all without a real GPU.
namespace Shading {

constexpr unsigned BLEND = 1;
constexpr unsigned TEXTURE = 2;
constexpr unsigned SHAPE = 4;
constexpr unsigned SWEEP = 8;    ///< With SHAPE.
constexpr unsigned SHRINK = 16;  ///< With TEXTURE: several samples, for a picture shown well below its size.
constexpr unsigned SEGMENT = 32; ///< In place of SHAPE.
constexpr unsigned COMBINATIONS = 64;

} // namespace Shading

/// Triangles that are drawn with one call.
struct Batch {
    unsigned shading = 0;
    const DeviceTexture* texture = nullptr;
    int firstVertex = 0;
    int vertexCount = 0;
};

/// The pixels from `corner` up to but not including `corner + size`.
struct Scissor {
    glm::ivec2 corner;
    glm::ivec2 size;
};

/// All that is drawn into one target in one go.
struct RenderPass {
    const DeviceTexture* target = nullptr; ///< Null is the screen.
    glm::ivec2 size;
    std::optional<Colour> clear;
    std::span<const Vertex> vertices;
    std::span<const Batch> batches;
    std::optional<Scissor> scissor; ///< When set, no pixel outside it changes, not even by the clear.
};

/// The named inputs of a compute program. Those that it does not use are ignored.
struct KernelInputs {
    std::vector<std::pair<std::string, Vector4>> values; ///< A float takes x.
    std::vector<std::pair<std::string, const DeviceTexture*>> textures;
    std::vector<std::pair<std::string, std::span<std::int32_t>>> buffers;
};

/// The graphics processor. Its bitmaps, unlike all others, have premultiplied alpha.
class GraphicsDevice : public Service {
public:
    /// Its pixels are undefined until they are written or cleared.
    virtual std::unique_ptr<DeviceTexture> CreateTexture(glm::ivec2 size) = 0;
    virtual void Write(const DeviceTexture& texture, glm::ivec2 corner, const Bitmap& block) = 0;

    /// A block that lies inside the texture, or inside the screen when that is null.
    virtual Bitmap Read(const DeviceTexture* texture, glm::ivec2 corner, glm::ivec2 size) = 0;

    virtual void Draw(const RenderPass& pass) = 0;

    /// True when the screen holds what was drawn on it until it is drawn over, also from one frame to the next. Then
    /// only what changes on it needs drawing.
    virtual bool KeepsScreen() const { return false; }

    /// Runs a GLSL ES 3.1 compute program, given without its #version line, and waits until the buffers hold what it
    /// wrote. A program that does not compile is logged once.
    virtual void Dispatch(const std::string& program, const KernelInputs& inputs, glm::ivec3 groups) = 0;
};

} // namespace Engine
