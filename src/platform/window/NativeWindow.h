#pragma once

#include "platform/graphics/SdlSurface.h"
#include "platform/window/KeptPicture.h"
#include "platform/window/Window.h"

namespace Platform {

/// An SDL window whose OpenGL ES 3.1 context is current.
class NativeWindow {
public:
    static constexpr glm::ivec2 DEFAULT_SIZE{540, 960};

    /// Throws std::runtime_error with a line for the player.
    explicit NativeWindow(const WindowOptions& options);

    SDL_Window* Handle() const { return m_window.get(); }
    glm::ivec2 PixelSize() const;

    /// In the units of mouse events, which are larger than pixels on a high-density display.
    glm::ivec2 PointSize() const;

    void Present();

    /// True when what was drawn on the screen is still there, to be drawn over where it changes. The offscreen driver's
    /// single buffer keeps it. A window's buffers are swapped and keep nothing that can be relied on, so its picture is
    /// kept in a framebuffer of the game's own; this is false once each time that is made anew.
    bool KeepsPicture();

    /// Where the screen's picture is drawn and read: 0 is the window's own framebuffer.
    unsigned ScreenFramebuffer();

private:
    /// Keeps SDL's video subsystem running.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video m_video;
    SdlPointer<SDL_Window, &SDL_DestroyWindow> m_window;
    SdlPointer<void, &SDL_GL_DeleteContext> m_context;
    KeptPicture m_picture; ///< Unused offscreen.
};

} // namespace Platform
