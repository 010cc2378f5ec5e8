/*
 * Builds compute programs from kernel source text and hands them, with their named inputs, to the
 * graphics device. A kernel's program is made once, on construction, by finding its declaration in
 * the shader text and appending a main that calls it. The setters only store inputs; Dispatch
 * gathers them and passes them on, and results land in the same buffers.
 */
#include "engine/render/ComputeShader.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Engine {

ComputeBuffer::ComputeBuffer(int count) : m_values(std::max(count, 0)) {}

void ComputeBuffer::SetData(std::span<const std::int32_t> values) {
    // Surplus values are dropped, and too few leave the rest of the buffer as it was: 3 values
    // into 5 places keep the last 2.
    std::copy_n(values.begin(), std::min(values.size(), m_values.size()), m_values.begin());
}

Asset<ComputeShader> ComputeShader::Load(const ResourceFile& file) {
    return std::make_shared<ComputeShader>(file.ReadAll());
}

std::optional<std::string> ComputeShader::ProgramFor(std::string_view kernel) const {
    // The trimmed line must equal this exactly, so a second space before the name leaves the
    // kernel undeclared.
    const std::string declaration = fmt::format("#pragma kernel {}", kernel);
    const auto declares = [&](const std::string& line) { return Strings::Trim(line) == declaration; };
    if (std::ranges::none_of(Strings::Split(m_text, '\n'), declares)) {
        return std::nullopt;
    }
    return fmt::format("{}\nvoid main() {{ {}(); }}\n", m_text, kernel);
}

ComputeKernel::ComputeKernel(const Asset<ComputeShader>& shader, std::string_view name)
    : m_program(shader ? shader->ProgramFor(name) : std::nullopt) {
    if (!m_program) {
        Log::Error("There is no kernel \"{}\"", name);
    }
}

void ComputeKernel::SetFloat(std::string_view name, float value) {
    SetVector(name, Vector4(value));
}

void ComputeKernel::SetVector(std::string_view name, Vector4 value) {
    m_values[std::string(name)] = value;
}

void ComputeKernel::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    m_textures[std::string(name)] = std::move(texture);
}

void ComputeKernel::SetBuffer(std::string_view name, std::shared_ptr<ComputeBuffer> buffer) {
    m_buffers[std::string(name)] = std::move(buffer);
}

void ComputeKernel::Dispatch(int groupsX, int groupsY, int groupsZ) {
    if (!m_program || std::min({groupsX, groupsY, groupsZ}) <= 0) {
        return;
    }
    KernelInputs inputs;
    for (const auto& [name, value] : m_values) {
        inputs.values.emplace_back(name, value);
    }
    for (const auto& [name, texture] : m_textures) {
        inputs.textures.emplace_back(name, texture ? &texture->Source() : nullptr);
    }
    for (const auto& [name, buffer] : m_buffers) {
        if (buffer) {
            // The span refers to the buffer's own storage, so GetData returns what the kernel
            // wrote there.
            inputs.buffers.emplace_back(name, buffer->m_values);
        }
    }
    Services::Get<GraphicsDevice>().Dispatch(*m_program, inputs, {groupsX, groupsY, groupsZ});
}

} // namespace Engine
