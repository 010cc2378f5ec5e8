#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// 32-bit integers on the graphics processor.
class ComputeBuffer {
public:
    explicit ComputeBuffer(int count);

    void SetData(std::span<const std::int32_t> values);

    /// Waits for the kernels that write it.
    std::vector<std::int32_t> GetData() const;
};

/// The text of a GLSL ES 3.1 compute program, without its #version line. Each line "#pragma kernel Name" declares a
/// kernel, whose entry point is `void Name()`.
class ComputeShader {
public:
    static constexpr std::string_view EXTENSIONS = ".comp";
    static Asset<ComputeShader> Load(const ResourceFile& file);
};

/// One kernel of a shader with the inputs that it will run on. Inputs keep their values between dispatches, and a
/// name that the kernel does not use is ignored.
class ComputeKernel {
public:
    /// A missing kernel, or one that does not compile, is logged and dispatches nothing.
    ComputeKernel(const Asset<ComputeShader>& shader, std::string_view name);

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vector4 value);

    /// For a sampler2D, or for an rgba8 image2D that the kernel writes.
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);

    /// For the buffer block of that name.
    void SetBuffer(std::string_view name, std::shared_ptr<ComputeBuffer> buffer);

    void Dispatch(int groupsX, int groupsY, int groupsZ);
};

} // namespace Engine
