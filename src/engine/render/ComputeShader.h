#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// 32-bit integers that kernels read and write. They travel to the graphics processor and back with each dispatch.
class ComputeBuffer {
public:
    explicit ComputeBuffer(int count);

    void SetData(std::span<const std::int32_t> values);

    std::vector<std::int32_t> GetData() const { return m_values; }

private:
    friend class ComputeKernel;

    std::vector<std::int32_t> m_values;
};

/// The text of a GLSL ES 3.1 compute program, without its #version line. Each line "#pragma kernel Name" declares a
/// kernel, whose entry point is `void Name()`.
class ComputeShader {
public:
    static constexpr std::string_view EXTENSIONS = ".comp";
    static Asset<ComputeShader> Load(const ResourceFile& file);

    explicit ComputeShader(std::string text) : m_text(std::move(text)) {}

    /// The program that runs that kernel; none when it is not declared.
    std::optional<std::string> ProgramFor(std::string_view kernel) const;

private:
    std::string m_text;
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

private:
    std::optional<std::string> m_program;
    OrderedMap<std::string, Vector4> m_values;
    OrderedMap<std::string, std::shared_ptr<const Texture>> m_textures;
    OrderedMap<std::string, std::shared_ptr<ComputeBuffer>> m_buffers;
};

} // namespace Engine
