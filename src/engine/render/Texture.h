#pragma once

#include "engine/render/GraphicsDevice.h"
#include "engine/resources/Fields.h"

namespace Engine {

/// A number that no earlier call has returned, for telling pictures and their versions apart.
std::uint64_t NextRenderId();

/// A picture on the graphics processor. Any texture can be drawn into. It is safe to hold past the end of the run.
/// It takes no room there, and does not wake the driver, until it is first drawn with or into.
class Texture {
public:
    /// Starts out clear.
    Texture(int width, int height);
    explicit Texture(const Bitmap& bitmap);

    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    Vector2 Size() const { return m_size; }

    /// Replaces the pixels, and the size with them.
    void Upload(const Bitmap& bitmap);

    /// Waits for the graphics processor and copies the pixels back. What lies outside the texture is clear.
    Bitmap Read() const;
    Bitmap Read(int x, int y, int width, int height) const;

    void Fill(Colour colour);

    /// Replaces the block whose lower-left corner is at `corner`. It must lie inside the texture.
    void Write(glm::ivec2 corner, const Bitmap& block);

    /// True when it is known to have no see-through pixel.
    bool IsOpaque() const { return m_opaque; }

    /// Differs after every change, and between any two textures.
    std::uint64_t Version() const { return m_version; }

    // The pixels on the device, to be read or to be changed.
    const DeviceTexture& Source() const;
    const DeviceTexture& Destination();

private:
    friend void Blit(const Texture& source, Texture& destination, Colour tint);

    void MarkChanged(bool opaque);

    glm::ivec2 m_size;
    bool m_opaque = false;
    std::uint64_t m_version = NextRenderId();
    std::optional<std::pair<std::uint64_t, Colour>> m_copyOf; ///< The version and tint of the Blit that made it.

    // What the texture holds but the device has not been given yet: one colour, or else a bitmap.
    mutable std::optional<Colour> m_pendingFill;
    mutable std::optional<Bitmap> m_pendingBitmap;
    mutable std::unique_ptr<DeviceTexture> m_onDevice;
};

/// Copies `source` over all of `destination`, multiplied by `tint`. Costs nothing when it would change nothing.
void Blit(const Texture& source, Texture& destination, Colour tint = Colour::White());

/// In a template, `[width, height]` makes a new texture.
void ReadValue(const Node& node, const Scope& scope, std::shared_ptr<Texture>& texture);

} // namespace Engine
