/*
 * Holds a picture whose latest content may still wait in memory as one colour or a bitmap. Upload
 * and Fill only record what is pending. Source creates the device texture when needed and hands
 * the pending content over, and Destination does the same before the pixels are changed. Pixels
 * are premultiplied by alpha on the device and straight in a Bitmap, so they are converted on the
 * way in and out. Each change passes through MarkChanged, whose fresh version lets Blit skip
 * copies that are already up to date.
 */
#include "engine/render/Texture.h"

#include "engine/render/Painter.h"

namespace Engine {

namespace {

constexpr int MAX_SIDE = 8192;

glm::ivec2 Bounded(int width, int height) {
    return {Clamp(width, 1, MAX_SIDE), Clamp(height, 1, MAX_SIDE)};
}

/// Applies `convert(channel, alpha)` to the colour of each pixel that is not opaque.
template <class Convert>
Bitmap Converted(Bitmap bitmap, Convert convert) {
    const std::uint8_t* end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel < end; pixel += 4) {
        for (int channel = 0; channel < 3 && pixel[3] != 255; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>(pixel[3] == 0 ? 0 : convert(pixel[channel], pixel[3]));
        }
    }
    return bitmap;
}

// Rounds to the nearest value. Channel 200 at alpha 128 gives (25600 + 127) / 255 = 100.
Bitmap Premultiplied(Bitmap bitmap) {
    return Converted(std::move(bitmap), [](int channel, int alpha) { return (channel * alpha + 127) / 255; });
}

// Undoes Premultiplied up to rounding: 100 at alpha 128 gives (25500 + 64) / 128 = 199, where 200
// went in. The limit of 255 matters when a channel is greater than its alpha. Converted handles
// alpha 0 itself, so there is no division by zero.
Bitmap Straightened(Bitmap bitmap) {
    return Converted(std::move(bitmap),
                     [](int channel, int alpha) { return std::min((channel * 255 + alpha / 2) / alpha, 255); });
}

bool IsAllOpaque(const Bitmap& bitmap) {
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) {
        if (bitmap.pixels[i] != 255) {
            return false;
        }
    }
    return true;
}

} // namespace

std::uint64_t NextRenderId() {
    // Not reset between runs, because textures may outlive one.
    static std::uint64_t s_last = 0;
    return ++s_last;
}

Texture::Texture(int width, int height) : m_size(Bounded(width, height)), m_pendingFill(Colour::Clear()) {}

Texture::Texture(const Bitmap& bitmap) {
    Upload(bitmap);
}

void Texture::Upload(const Bitmap& bitmap) {
    const glm::ivec2 size = Bounded(bitmap.width, bitmap.height);
    // The device texture can be reused unless the size has changed.
    if (std::exchange(m_size, size) != size) {
        m_onDevice.reset();
    }
    m_pendingFill.reset();
    // Cuts off what exceeds MAX_SIDE, so that the bitmap matches m_size.
    m_pendingBitmap = bitmap.Crop(0, 0, size.x, size.y);
    MarkChanged(IsAllOpaque(*m_pendingBitmap));
}

void Texture::Fill(Colour colour) {
    m_pendingFill = colour;
    m_pendingBitmap.reset();
    MarkChanged(colour.a >= 1);
}

void Texture::Write(glm::ivec2 corner, const Bitmap& block) {
    Services::Get<GraphicsDevice>().Write(Destination(), corner, Premultiplied(block));
}

Bitmap Texture::Read() const {
    return Read(0, 0, m_size.x, m_size.y);
}

Bitmap Texture::Read(int x, int y, int width, int height) const {
    if (m_pendingBitmap) {
        return m_pendingBitmap->Crop(x, y, width, height);
    }
    const glm::ivec2 corner = glm::max(glm::ivec2(x, y), 0);
    const glm::ivec2 end = glm::min(glm::ivec2(SaturatingAdd(x, width), SaturatingAdd(y, height)), m_size);
    // With nothing pending, m_onDevice is set: the constructors, Upload and Fill leave something
    // pending, and Source makes the device texture before it clears that.
    if (end.x <= corner.x || end.y <= corner.y || (!m_pendingFill && m_onDevice->IsLost())) {
        return Bitmap::Filled(width, height, Colour::Clear());
    }
    const glm::ivec2 size = end - corner;
    const Bitmap inside = m_pendingFill ? Bitmap::Filled(size.x, size.y, *m_pendingFill)
                                        : Straightened(Services::Get<GraphicsDevice>().Read(&Source(), corner, size));
    // Puts the part that was read back into its place in the block asked for. For x = -2 and width
    // 4, columns 0 and 1 are read and the crop starts at -2, so they end up as the last two of
    // four.
    return inside.Crop(x - corner.x, y - corner.y, width, height);
}

const DeviceTexture& Texture::Source() const {
    auto& device = Services::Get<GraphicsDevice>();
    if (!m_onDevice || m_onDevice->IsLost()) {
        m_onDevice = device.CreateTexture(m_size);
        // A new device texture has no content yet, so it is cleared unless a fill is waiting. A
        // waiting bitmap takes precedence below.
        m_pendingFill = m_pendingFill.value_or(Colour::Clear());
    }
    if (m_pendingBitmap) {
        device.Write(*m_onDevice, {0, 0},
                     m_opaque ? std::move(*m_pendingBitmap) : Premultiplied(std::move(*m_pendingBitmap)));
    } else if (m_pendingFill) {
        device.Draw({.target = m_onDevice.get(), .size = m_size, .clear = m_pendingFill});
    }
    m_pendingBitmap.reset();
    m_pendingFill.reset();
    return *m_onDevice;
}

const DeviceTexture& Texture::Destination() {
    // Hands over pending content first, so that it cannot later replace what the caller is about
    // to draw. The version changes now, before the caller draws.
    const DeviceTexture& texture = Source();
    MarkChanged(false);
    return texture;
}

void Texture::MarkChanged(bool opaque) {
    m_opaque = opaque;
    m_version = NextRenderId();
    m_copyOf.reset();
}

void Blit(const Texture& source, Texture& destination, Colour tint) {
    // Taken before anything is drawn, because the source may be the destination, whose version is
    // about to change.
    const std::pair copy(source.m_version, tint);
    if (destination.m_copyOf == copy || (&source == &destination && tint == Colour::White())) {
        return;
    }
    if (source.m_pendingFill) {
        destination.Fill(*source.m_pendingFill * tint);
    } else if (&source == &destination) {
        // A texture cannot be read while it is drawn into, so a tint in place goes through a copy.
        Blit(Texture(source.Read()), destination, tint);
    } else {
        Painter painter;
        painter.Begin(destination.Size(), Colour::Clear());
        // The painter is done with the source before this returns, so the pointer need not own it.
        const std::shared_ptr<const Texture> borrowed(std::shared_ptr<void>(), &source);
        painter.DrawTexture(Rect::Between(Vector2(0), destination.Size()), {.colour = tint}, borrowed);
        painter.End(&destination);
    }
    // Must come last, since changing the destination clears m_copyOf.
    destination.m_copyOf = copy;
}

void ReadValue(const Node& node, const Scope& scope, std::shared_ptr<Texture>& texture) {
    Vector2 size;
    ReadValue(node, scope, size);
    texture = std::make_shared<Texture>(RoundToInt(size.x), RoundToInt(size.y));
}

} // namespace Engine
