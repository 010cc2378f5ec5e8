/*
 * Opens an SDL window with an OpenGL ES 3.1 context, on a desktop or on SDL's offscreen driver,
 * and presents its frames. m_video has to start SDL's video before the window and the context can
 * be made, and a failure of any of them throws. On a desktop the screen is drawn into m_picture,
 * which Present copies onto the window before the swap; offscreen it is drawn into framebuffer 0
 * and not swapped.
 */
#include "platform/window/NativeWindow.h"

#include <GLES3/gl31.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Platform {

namespace {

constexpr glm::ivec2 MINIMUM_SIZE{216, 384};
constexpr float SHARE_OF_SCREEN = 0.88f;

bool IsOffscreen() {
    // SDL gives null while video is not running, and a string_view cannot be made from that, so
    // ask only after a successful start.
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

/// Asked before SDL is, whose search for a display prints complaints of its own.
bool HasDesktopSession() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
}

glm::ivec2 SizeThatFits() {
    SDL_Rect room{};
    if (IsOffscreen() || SDL_GetDisplayUsableBounds(0, &room) != 0) {
        return NativeWindow::DEFAULT_SIZE;
    }
    const Engine::Vector2 shape = NativeWindow::DEFAULT_SIZE;
    const Engine::Vector2 scale = Engine::Vector2(room.w, room.h) * SHARE_OF_SCREEN / shape;
    // The smaller scale fits the window both ways and keeps its shape. A default of 100 by 200 in
    // a room of 1000 by 1000 has scales 8.8 and 4.4, which gives 440 by 880.
    return glm::round(shape * std::min(scale.x, scale.y));
}

} // namespace

NativeWindow::Video::Video(bool offscreen) {
    if (offscreen) {
        // Only this priority wins over an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // SDL turns SIGINT and SIGTERM into a quit event, which nobody would read from an offscreen window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Otherwise SDL also sends mouse events for touches, and one finger would be reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // SDL_GetHint reads the environment too, so a driver named there counts as chosen.
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool chosen = wanted && *wanted != '\0';
    const bool started = (chosen || HasDesktopSession()) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Keeps an offscreen choice made here from counting as chosen for a later Video.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // `started` is tested first because IsOffscreen needs a running driver. An offscreen driver
    // that SDL fell back to by itself counts as no display.
    if (!started || (!chosen && IsOffscreen())) {
        // The destructor does not run when the constructor throws, so video is shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "There is no display to open a window on. Set SDL_VIDEODRIVER=offscreen to run without one.");
    }
}

NativeWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

NativeWindow::NativeWindow(const WindowOptions& options) : m_video(options.offscreen) {
    // SDL reads these attributes when it creates the window and the context, so they must come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const glm::ivec2 size = options.size.value_or(SizeThatFits());
    m_window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    m_context.reset(m_window ? SDL_GL_CreateContext(Handle()) : nullptr);
    // No window also means no context, so this one test covers both.
    if (!m_context) {
        throw std::runtime_error(fmt::format(
            "The game needs OpenGL ES 3.1, which the graphics driver does not offer ({}).", SDL_GetError()));
    }
    SDL_StopTextInput();
    if (!IsOffscreen()) {
        // A window asked for at 100 wide gets a minimum width of 100, not 216, and so keeps its
        // size.
        SDL_SetWindowMinimumSize(Handle(), std::min(MINIMUM_SIZE.x, size.x), std::min(MINIMUM_SIZE.y, size.y));
        SDL_GL_SetSwapInterval(1);
    }
}

glm::ivec2 NativeWindow::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    // At least 1 each way, so that no empty size reaches the renderbuffer.
    return glm::max(size, 1);
}

glm::ivec2 NativeWindow::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(Handle(), &size.x, &size.y);
    return glm::max(size, 1);
}

bool NativeWindow::KeepsPicture() {
    // Offscreen nothing is swapped, so framebuffer 0 still has the last frame.
    return IsOffscreen() || m_picture.Holds(PixelSize());
}

unsigned NativeWindow::ScreenFramebuffer() {
    return IsOffscreen() ? 0 : m_picture.Framebuffer(PixelSize());
}

void NativeWindow::Present() {
    if (IsOffscreen()) {
        // Without a swap, this is what waits for the frame to be fully drawn.
        glFinish();
    } else {
        m_picture.CopyToWindow();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        SDL_GL_SwapWindow(Handle());
    }
}

} // namespace Platform
