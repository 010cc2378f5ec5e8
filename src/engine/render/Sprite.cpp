/*
 * Makes sprites either from a resource file, which is read only when its size or pixels are asked
 * for, or around a texture that exists already. The two kinds are told apart by whether m_texture
 * is set. Size and decoded texture of a file sprite are worked out in const methods and remembered
 * in mutable members.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Engine {

Asset<Sprite> Sprite::Load(const ResourceFile& file) {
    auto sprite = std::make_shared<Sprite>();
    sprite->m_file = file;
    sprite->m_scalable = Strings::ToLower(file.location.extension().string()) == ".svg";
    return sprite;
}

Asset<Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture, Vector2 pivot) {
    if (!texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->m_texture = std::move(texture);
    sprite->m_pivot = pivot;
    return sprite;
}

Asset<Sprite> Sprite::FromBitmap(const Bitmap& bitmap, Vector2 pivot) {
    return FromTexture(std::make_shared<Texture>(bitmap), pivot);
}

Asset<Sprite> Sprite::Decode(std::string_view bytes) {
    const std::optional<Bitmap> bitmap = Services::Get<ImageCodec>().Decode(bytes);
    return bitmap ? FromBitmap(*bitmap) : nullptr;
}

Vector2 Sprite::Size() const {
    if (m_texture) {
        return m_texture->Size();
    }
    if (!m_size) {
        // The file is read for this once and the answer is kept. An SVG side below 1 counts as 1.
        m_size = m_scalable ? glm::max(SvgSize(m_file.ReadAll()), 1.0f) : SizeOfFile();
    }
    return *m_size;
}

Vector2 Sprite::SizeOfFile() const {
    // From the header where it can be, since a texture decoded only for its size would be let go and decoded again
    // when the sprite is drawn.
    if (const std::optional<glm::ivec2> size = Services::Get<ImageCodec>().SizeOf(m_file.ReadAll())) {
        return *size;
    }
    return GetTexture()->Size();
}

std::shared_ptr<const Texture> Sprite::GetTexture() const {
    // m_decoded is weak, so the users of a file sprite share one texture while any of them holds
    // it. After the last lets go, the next call decodes the file again.
    std::shared_ptr<const Texture> texture = m_texture ? m_texture : m_decoded.lock();
    if (!texture) {
        texture = std::make_shared<Texture>(Rasterise(1));
        m_decoded = texture;
    }
    return texture;
}

Bitmap Sprite::Rasterise(float scale) const {
    if (m_texture) {
        return m_texture->Read();
    }
    const auto& codec = Services::Get<ImageCodec>();
    const std::string bytes = m_file.ReadAll();
    std::optional<Bitmap> bitmap = m_scalable ? codec.Rasterise(bytes, scale) : codec.Decode(bytes);
    if (!bitmap) {
        Log::Error("The picture {} cannot be decoded", m_file.path);
        return Bitmap::Filled(1, 1, Colour::Clear());
    }
    return std::move(*bitmap);
}

} // namespace Engine
