#pragma once

#include <glm/glm.hpp>

namespace Platform {

/// The screen's picture in a framebuffer of the game's own, for a window whose buffers keep nothing from one frame to
/// the next. What is drawn in it stays, so that each frame only what changed needs drawing; showing it copies it whole
/// onto the window, pixel for pixel. Its context must be current whenever it is used, and when it goes.
class KeptPicture {
public:
    KeptPicture() = default;
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;
    ~KeptPicture();

    /// Where the screen is to be drawn and read at that size. When the size changes it holds nothing yet. 0, the
    /// window's own, when the driver cannot give one.
    unsigned Framebuffer(glm::ivec2 size);

    /// True when the framebuffer of that size holds all that was drawn in it since this last said false, which it does
    /// once each time the framebuffer is made anew; then it must be drawn whole.
    bool Holds(glm::ivec2 size);

    /// Copies the picture onto the window's framebuffer. Nothing when nothing has been drawn yet.
    void CopyToWindow() const;

private:
    void Release();

    unsigned m_framebuffer = 0;
    unsigned m_pixels = 0;
    glm::ivec2 m_size{0};
    bool m_told = false; ///< Whoever draws has been told that it holds nothing yet.
};

} // namespace Platform
