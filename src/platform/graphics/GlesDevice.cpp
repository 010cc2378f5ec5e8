/*
 * Draws passes of triangles, runs compute kernels and moves pixels in and out of textures through
 * OpenGL ES. CreateGlesDevice returns a GlesDevice, and each method of it that touches GL starts
 * with Prepare, which makes the context current and, the first time, sets up the one vertex array
 * and buffer that the drawing shares. Programs are built when first needed and then kept, drawing
 * ones by their flags and kernels by their text. A null texture means the screen to drawing and
 * reading, and no picture to a batch.
 */
#include "platform/graphics/GlesDevice.h"

#include "platform/graphics/Programs.h"

#include <GLES3/gl31.h>

#include <cstring>
#include <list>
#include <map>

namespace Platform {

namespace {

using Engine::Bitmap;
using Engine::DeviceTexture;
using Engine::Vertex;

class GlesTexture final : public DeviceTexture {
public:
    // Needs the context to be current, which CreateTexture sees to, and leaves the new texture and
    // framebuffer bound. Code that uses either therefore binds its own first.
    GlesTexture(const Engine::GraphicsDevice& device, glm::ivec2 size) : m_device(&device) {
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        // Storage of a fixed size and format is needed for more than sampling: OpenGL ES accepts
        // only such textures in glBindImageTexture, where kernels write.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        // The default minifying filter picks the nearest texel of a mipmap level, so linear has to
        // be asked for. Magnifying is linear by default.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    }
    GlesTexture(const GlesTexture&) = delete;
    GlesTexture& operator=(const GlesTexture&) = delete;

    // When m_device is null the names are left alone, since they belong to that device's context
    // and go with it.
    ~GlesTexture() override {
        if (m_device) {
            glDeleteFramebuffers(1, &m_framebuffer);
            glDeleteTextures(1, &m_texture);
        }
    }

    bool IsLost() const override { return !m_device; }

    // The cast relies on each texture given to the device being one that it made. Null gives 0,
    // which binds no texture.
    static GLuint NameOf(const DeviceTexture* texture) {
        return texture ? static_cast<const GlesTexture*>(texture)->m_texture : 0;
    }

    static GLuint FramebufferOf(const DeviceTexture* texture) {
        return texture ? static_cast<const GlesTexture*>(texture)->m_framebuffer : 0;
    }

private:
    Engine::Ref<const Engine::GraphicsDevice> m_device;
    GLuint m_texture = 0;
    GLuint m_framebuffer = 0;
};

// Locations count up from 0 in the order of the calls, and must match the ones written in the
// vertex shader: position is 0 and colour is 6. A new member needs a line here and an input there.
void DescribeVertices() {
    GLuint location = 0;
    const auto describe = [&](GLint size, GLenum type, GLuint offset) {
        glEnableVertexAttribArray(location);
        // The fourth argument scales whole numbers to the range 0 to 1, so a colour byte of 255
        // reaches the shader as 1.0. Floats pass unchanged.
        glVertexAttribFormat(location, size, type, type != GL_FLOAT, offset);
        glVertexAttribBinding(location++, 0);
    };
    describe(2, GL_FLOAT, offsetof(Vertex, position));
    describe(2, GL_FLOAT, offsetof(Vertex, uv));
    describe(2, GL_FLOAT, offsetof(Vertex, point));
    describe(2, GL_FLOAT, offsetof(Vertex, extent));
    describe(4, GL_FLOAT, offsetof(Vertex, form));
    describe(1, GL_FLOAT, offsetof(Vertex, textured));
    describe(4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
}

/// A property of one of the program's inputs; none when it does not use that name.
std::optional<GLint> Ask(GLuint program, GLenum kind, const std::string& name, GLenum property) {
    const GLuint index = glGetProgramResourceIndex(program, kind, name.c_str());
    if (index == GL_INVALID_INDEX) {
        return std::nullopt;
    }
    GLint answer = 0;
    glGetProgramResourceiv(program, kind, index, 1, &property, 1, nullptr, &answer);
    return answer;
}

// Works on the program in use, so glUseProgram must come first. A name that the program does not
// use, or one of another type than float or vec4, is skipped; a float takes only x.
void BindValue(GLuint program, const std::string& name, Engine::Vector4 value) {
    const GLint location = glGetUniformLocation(program, name.c_str());
    const std::optional<GLint> type = Ask(program, GL_UNIFORM, name, GL_TYPE);
    if (type == GL_FLOAT) {
        glUniform1f(location, value.x);
    } else if (type == GL_FLOAT_VEC4) {
        glUniform4f(location, value.x, value.y, value.z, value.w);
    }
}

/// A sampler is given `unit`; an image has the one that the program states.
void BindTexture(GLuint program, const std::string& name, GLuint texture, GLint unit) {
    const GLint location = glGetUniformLocation(program, name.c_str());
    const std::optional<GLint> type = Ask(program, GL_UNIFORM, name, GL_TYPE);
    if (type == GL_SAMPLER_2D) {
        glUniform1i(location, unit);
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture);
        // The other glBindTexture calls here count on unit 0 being the active one.
        glActiveTexture(GL_TEXTURE0);
    } else if (type == GL_IMAGE_2D) {
        // OpenGL ES does not let glUniform1i set an image's unit, so the one in the shader's
        // layout is read back. This changes only the local copy of `unit`, not the caller's count.
        glGetUniformiv(program, location, &unit);
        glBindImageTexture(unit, texture, 0, GL_FALSE, 0, GL_WRITE_ONLY, GL_RGBA8);
    }
}

/// Lends a kernel some integers, and copies them back when it goes.
class LentBuffer {
public:
    LentBuffer(GLuint binding, std::span<std::int32_t> values) : m_values(values) {
        glGenBuffers(1, &m_buffer);
        // This also binds the buffer to the general storage target, which is the one that
        // glBufferData fills.
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, binding, m_buffer);
        glBufferData(GL_SHADER_STORAGE_BUFFER, Bytes(), values.data(), GL_DYNAMIC_READ);
    }
    LentBuffer(const LentBuffer&) = delete;
    LentBuffer& operator=(const LentBuffer&) = delete;

    ~LentBuffer() {
        // A buffer made later may have taken the general target, so this one is bound again before
        // it is mapped. If mapping fails, the caller's integers keep their old values.
        glBindBuffer(GL_SHADER_STORAGE_BUFFER, m_buffer);
        if (const void* written = glMapBufferRange(GL_SHADER_STORAGE_BUFFER, 0, Bytes(), GL_MAP_READ_BIT)) {
            std::memcpy(m_values.data(), written, m_values.size_bytes());
            glUnmapBuffer(GL_SHADER_STORAGE_BUFFER);
        }
        glDeleteBuffers(1, &m_buffer);
    }

private:
    GLsizeiptr Bytes() const { return static_cast<GLsizeiptr>(m_values.size_bytes()); }

    // The caller's own memory, which must outlive this object because the destructor writes to it.
    std::span<std::int32_t> m_values;
    GLuint m_buffer = 0;
};

class GlesDevice final : public Engine::GraphicsDevice {
public:
    explicit GlesDevice(GlesContext context) : m_context(std::move(context)) {}

    std::unique_ptr<DeviceTexture> CreateTexture(glm::ivec2 size) override {
        Prepare();
        return std::make_unique<GlesTexture>(*this, size);
    }

    void Write(const DeviceTexture& texture, glm::ivec2 corner, const Bitmap& block) override {
        Prepare();
        glBindTexture(GL_TEXTURE_2D, GlesTexture::NameOf(&texture));
        // Pixels take four bytes, so each row already fits GL's default row alignment of 4 and
        // needs no padding.
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, block.width, block.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        block.pixels.data());
    }

    Bitmap Read(const DeviceTexture* texture, glm::ivec2 corner, glm::ivec2 size) override {
        Prepare();
        Bitmap block = Bitmap::Filled(size.x, size.y, Engine::Colour::Clear());
        glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(texture));
        glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, block.pixels.data());
        return block;
    }

    void Draw(const Engine::RenderPass& pass) override {
        Prepare();
        glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(pass.target));
        glViewport(0, 0, pass.size.x, pass.size.y);
        // Set before the clear, because glClear touches only what lies inside the scissor.
        if (const auto& scissor = pass.scissor) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(scissor->corner.x, scissor->corner.y, scissor->size.x, scissor->size.y);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (const auto& clear = pass.clear) {
            // Colours in a target are already multiplied by their alpha, as the blend function
            // expects. Red of 1 at alpha 0.5 is cleared to (0.5, 0, 0, 0.5).
            glClearColor(clear->r * clear->a, clear->g * clear->a, clear->b * clear->a, clear->a);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        // Replaces the whole content of the one buffer that Prepare left bound. Each batch then
        // picks its own range of these vertices.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.vertices.size_bytes()), pass.vertices.data(),
                     GL_STREAM_DRAW);
        for (const Engine::Batch& batch : pass.batches) {
            UseShading(batch.shading);
            // A uniform belongs to its program, so the size is set again after each change of
            // program.
            glUniform2f(Programs::TARGET_SIZE, static_cast<float>(pass.size.x), static_cast<float>(pass.size.y));
            glBindTexture(GL_TEXTURE_2D, GlesTexture::NameOf(batch.texture));
            glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        }
    }

    bool KeepsScreen() const override { return m_context.keepsPicture && m_context.keepsPicture(); }

    void Dispatch(const std::string& text, const Engine::KernelInputs& inputs, glm::ivec3 groups) override {
        Prepare();
        // A kernel that does not compile is kept as 0, so the same text is neither compiled nor
        // logged again, and its dispatch does nothing.
        const auto [entry, isNew] = m_kernels.try_emplace(text);
        if (isNew) {
            entry->second = Programs::ForCompute(text);
        }
        const GLuint program = entry->second;
        if (program == 0) {
            return;
        }
        glUseProgram(program);
        for (const auto& [name, value] : inputs.values) {
            BindValue(program, name, value);
        }
        GLint unit = 0;
        for (const auto& [name, texture] : inputs.textures) {
            BindTexture(program, name, GlesTexture::NameOf(texture), unit++);
        }
        // A list, because a LentBuffer can be neither copied nor moved. Its elements go at the end
        // of this method, after the dispatch and the barrier, and that is when results reach the
        // caller.
        std::list<LentBuffer> buffers;
        for (const auto& [name, values] : inputs.buffers) {
            if (const auto binding = Ask(program, GL_SHADER_STORAGE_BLOCK, name, GL_BUFFER_BINDING)) {
                buffers.emplace_back(*binding, values);
            }
        }
        // Software drivers draw on other threads, and a kernel must not read a texture that they are still filling.
        glFinish();
        glDispatchCompute(groups.x, groups.y, groups.z);
        // Makes the kernel's writes visible to what follows: sampling, drawing, reading, and the
        // mapping that copies the lent buffers back.
        glMemoryBarrier(GL_ALL_BARRIER_BITS);
    }

private:
    GLuint FramebufferOf(const DeviceTexture* target) const {
        if (target) {
            return GlesTexture::FramebufferOf(target);
        }
        return m_context.framebuffer ? m_context.framebuffer() : 0;
    }

    // A vertex array other than 0 marks the setup as done. The bindings and the blend function are
    // set once and then relied on, so each call must find the same context with this state
    // untouched.
    void Prepare() {
        m_context.useContext();
        if (m_vertexArray != 0) {
            return;
        }
        // The name need not be kept: the buffer stays bound as the array buffer and attached to
        // the vertex array.
        GLuint buffer = 0;
        glGenVertexArrays(1, &m_vertexArray);
        glBindVertexArray(m_vertexArray);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBindVertexBuffer(0, buffer, 0, sizeof(Vertex));
        DescribeVertices();
        // For colours already multiplied by alpha: (0.5, 0, 0, 0.5) over opaque white gives (1,
        // 0.5, 0.5, 1).
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
    }

    // Blending is GL state and not part of a program, so its flag is masked out of the index and
    // both variants share one program. Flags beyond the array make `at` throw.
    void UseShading(unsigned shading) {
        std::optional<GLuint>& program = m_drawingPrograms.at(shading & ~Engine::Shading::BLEND);
        if (!program) {
            program = Programs::ForDrawing(shading);
        }
        glUseProgram(*program);
        if ((shading & Engine::Shading::BLEND) != 0) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
    }

    GlesContext m_context;
    GLuint m_vertexArray = 0;
    // Empty until first asked for; 0 when the program failed to build, which is not tried again.
    std::array<std::optional<GLuint>, Engine::Shading::COMBINATIONS> m_drawingPrograms;
    std::map<std::string, GLuint> m_kernels;
};

} // namespace

std::shared_ptr<Engine::GraphicsDevice> CreateGlesDevice(GlesContext context) {
    return std::make_shared<GlesDevice>(std::move(context));
}

} // namespace Platform
