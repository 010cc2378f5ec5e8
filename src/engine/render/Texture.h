#pragma once

#include "engine/render/Bitmap.h"
#include "engine/resources/Fields.h"

namespace Engine {

/// A picture on the graphics processor. Any texture can be drawn into. It is safe to hold past the end of the run.
class Texture {
public:
    /// Starts out clear.
    Texture(int width, int height);
    explicit Texture(const Bitmap& bitmap);

    int Width() const;
    int Height() const;

    /// Replaces the pixels, and the size with them.
    void Upload(const Bitmap& bitmap);

    /// Waits for the graphics processor and copies the pixels back. What lies outside the texture is clear.
    Bitmap Read() const;
    Bitmap Read(int x, int y, int width, int height) const;
};

/// Copies `source` over all of `destination`, multiplied by `tint`. Costs nothing when it would change nothing.
void Blit(const Texture& source, Texture& destination, Colour tint = Colour::White());

/// In a template, `[width, height]` makes a new texture.
void ReadValue(const Node& node, const Scope& scope, std::shared_ptr<Texture>& texture);

} // namespace Engine
