#pragma once

namespace Content {

struct Picture;

/// Writes the picture's stencil: thin lines where its colours meet, in an ink that shows on its background.
void WriteStencil(const Picture& picture);

} // namespace Content
