#pragma once

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace Engine {

/// A picture to show. One from the assets is decoded when first needed, an SVG at about the size it is shown in.
class Sprite {
public:
    static constexpr std::string_view EXTENSIONS = ".svg .png .jpg";
    static Asset<Sprite> Load(const ResourceFile& file);

    static Asset<Sprite> FromTexture(std::shared_ptr<const Texture> texture, Vector2 pivot = Vector2(0.5f));
    static Asset<Sprite> FromBitmap(const Bitmap& bitmap, Vector2 pivot = Vector2(0.5f));

    /// From PNG or JPEG bytes; null when they cannot be decoded.
    static Asset<Sprite> Decode(std::string_view bytes);

    /// The file's name; empty for a sprite made at run time.
    std::string Name() const { return m_file.Name(); }

    /// The picture's own size in pixels.
    Vector2 Size() const;
    Vector2 Pivot() const { return m_pivot; }

    /// The picture at its own size.
    std::shared_ptr<const Texture> GetTexture() const;

    std::uint64_t Id() const { return m_id; }
    bool IsFromFile() const { return !m_texture; }
    bool IsScalable() const { return m_scalable; }

    /// Decodes the file afresh. Only an SVG heeds `scale`. A damaged file is logged and gives one clear pixel.
    Bitmap Rasterise(float scale) const;

private:
    Vector2 SizeOfFile() const;

    std::uint64_t m_id = NextRenderId();
    ResourceFile m_file;
    bool m_scalable = false;
    Vector2 m_pivot{0.5f};
    std::shared_ptr<const Texture> m_texture; ///< Of a sprite made at run time.
    mutable std::weak_ptr<const Texture> m_decoded;
    mutable std::optional<Vector2> m_size;
};

} // namespace Engine
