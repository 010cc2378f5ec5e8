/*
 * Opens the game's SDL window and turns its events into engine input. OpenWindow makes one
 * SdlWindow and provides it as the display, then hands the graphics device callbacks into that
 * same object. On screen the constructor creates the native window at once; offscreen that waits
 * until the device calls useContext. Each Poll drains SDL's queue through Report and then
 * refreshes m_size, which the coordinate conversions share. Positions reach the engine in pixels
 * measured from the bottom left.
 */
#include "platform/window/Window.h"

#include "engine/render/Sprite.h"
#include "engine/runtime/Input.h"
#include "platform/graphics/GlesDevice.h"
#include "platform/graphics/SdlImageCodec.h"
#include "platform/window/NativeWindow.h"

namespace Platform {

namespace {

using Engine::Key;
using Engine::Vector2;
namespace Input = Engine::Input;

// Stands in when offscreen or when SDL gives no positive value, so callers can divide by Dpi().
constexpr float FALLBACK_DPI = 160;
constexpr float ICON_SIDE = 128;
// The mouse's pointer id. Fingers are numbered from MOUSE + 1 so that the two never share one.
constexpr int MOUSE = 0;

// Several key codes may lead to one Key: Android's back button acts as Escape, and the keypad's
// Enter as Return.
constexpr std::array<std::pair<SDL_Keycode, Key>, 10> KEYS{{{SDLK_ESCAPE, Key::ESCAPE},
                                                            {SDLK_AC_BACK, Key::ESCAPE},
                                                            {SDLK_RETURN, Key::ENTER},
                                                            {SDLK_KP_ENTER, Key::ENTER},
                                                            {SDLK_BACKSPACE, Key::BACKSPACE},
                                                            {SDLK_SPACE, Key::SPACE},
                                                            {SDLK_LEFT, Key::LEFT},
                                                            {SDLK_RIGHT, Key::RIGHT},
                                                            {SDLK_UP, Key::UP},
                                                            {SDLK_DOWN, Key::DOWN}}};

// Drops the repeats that a held key produces, except for Backspace, which goes on deleting. Keys
// missing from KEYS are ignored; typed characters arrive separately as SDL_TEXTINPUT.
void ReportKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : KEYS) {
        if (code == event.keysym.sym && (event.repeat == 0 || key == Key::BACKSPACE)) {
            Input::ReportKey(key);
        }
    }
}

class SdlWindow final : public Window {
public:
    // Offscreen, m_size holds the requested or default size until a native window exists.
    explicit SdlWindow(WindowOptions options)
        : m_options(std::move(options)), m_size(m_options.size.value_or(NativeWindow::DEFAULT_SIZE)) {
        if (!m_options.offscreen) {
            Open();
        }
    }

    // Does nothing after the first success, so the device may call it repeatedly. The size in
    // pixels replaces the requested one, from which it can differ on a high-density display.
    void Open() {
        if (!m_native) {
            m_size = m_native.emplace(m_options).PixelSize();
        }
    }

    glm::ivec2 Size() const override { return m_size; }
    Engine::Rect SafeArea() const override { return Engine::Rect::Between(Vector2(0), m_size); }

    float Dpi() const override {
        float dpi = 0;
        if (!m_options.offscreen) {
            SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_native->Handle()), &dpi, nullptr, nullptr);
        }
        return dpi > 0 ? dpi : FALLBACK_DPI;
    }

    void SetCursorVisible(bool visible) override {
        if (!m_options.offscreen) {
            SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        }
    }

    void SetTextInputActive(bool active) override {
        if (!m_options.offscreen) {
            (active ? SDL_StartTextInput : SDL_StopTextInput)();
        }
    }

    bool KeepsPicture() { return m_native && m_native->KeepsPicture(); }
    unsigned ScreenFramebuffer() { return m_native ? m_native->ScreenFramebuffer() : 0; }

    void Present() override {
        if (m_native) {
            m_native->Present();
        }
    }

    // Offscreen there are no events to read, and m_native may still be empty, so this must return
    // before touching it.
    void Poll() override {
        if (m_options.offscreen) {
            return;
        }
        // The assets are not known yet when the window opens.
        if (!std::exchange(m_polled, true)) {
            ShowIcon();
        }
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            Report(event);
        }
        // Read after the queue is empty, so a resize takes effect for the next poll's positions.
        m_size = m_native->PixelSize();
    }

private:
    // Scales by width: a sprite 512 wide is rasterised at 128 / 512 = 0.25. Without the sprite the
    // window keeps its default icon.
    void ShowIcon() {
        if (const auto icon = Engine::Resources::Load<Engine::Sprite>("UI/AppIcon")) {
            SDL_SetWindowIcon(m_native->Handle(), ToSurface(icon->Rasterise(ICON_SIDE / icon->Size().x)).get());
        }
    }

    /// From shares of the window, measured from its top left.
    Vector2 ToPixels(Vector2 share) const { return Vector2(share.x, 1 - share.y) * Vector2(m_size); }
    // Mouse events count in points, so they are divided by the size in points before scaling to
    // pixels. The half aims at the middle of a point: in a window of 540x960 points and 1080x1920
    // pixels, (0, 0) becomes (1, 1919).
    Vector2 MousePixels(int x, int y) const {
        return ToPixels((Vector2(x, y) + 0.5f) / Vector2(m_native->PointSize()));
    }

    void Report(const SDL_Event& event) const {
        switch (event.type) {
        case SDL_MOUSEMOTION:
            Input::ReportMove(MOUSE, MousePixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto report = event.type == SDL_MOUSEBUTTONDOWN ? Input::ReportPress : Input::ReportRelease;
                report(MOUSE, MousePixels(event.button.x, event.button.y));
            }
            break;
        case SDL_FINGERDOWN:
            ReportFinger(event.tfinger, Input::ReportPress);
            break;
        case SDL_FINGERMOTION:
            ReportFinger(event.tfinger, Input::ReportMove);
            break;
        case SDL_FINGERUP:
            ReportFinger(event.tfinger, Input::ReportRelease);
            break;
        case SDL_KEYDOWN:
            ReportKey(event.key);
            break;
        case SDL_TEXTINPUT:
            Input::ReportText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            ReportWindowChange(event.window.event);
            break;
        case SDL_QUIT:
            Engine::Application::RequestQuit();
            break;
        default:
            break;
        }
    }

    void ReportFinger(const SDL_TouchFingerEvent& finger, void (*report)(int, Vector2)) const {
        // The fingers on a touchpad are not on the screen; they move the mouse.
        if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
            // The mask keeps the id within a positive int, from 1 to 16777216. Finger positions
            // are already shares of the window, so they need no division by its size.
            report(MOUSE + 1 + static_cast<int>(finger.fingerId & 0xFFFFFF), ToPixels({finger.x, finger.y}));
        }
    }

    // Minimising pauses in any case, but losing the focus pauses only a game that doesn't run in
    // the background. Regaining the focus resumes either way.
    static void ReportWindowChange(int change) {
        if (change == SDL_WINDOWEVENT_MINIMIZED ||
            (change == SDL_WINDOWEVENT_FOCUS_LOST && !Engine::Application::RunsInBackground())) {
            Engine::Application::RequestPause(true);
        } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
                   change == SDL_WINDOWEVENT_FOCUS_GAINED) {
            Engine::Application::RequestPause(false);
        }
    }

    WindowOptions m_options;
    glm::ivec2 m_size;
    bool m_polled = false;
    // Empty until Open. On screen the constructor fills it, which is why code behind the offscreen
    // checks uses it without testing.
    std::optional<NativeWindow> m_native;
};

} // namespace

std::shared_ptr<Window> OpenWindow(const WindowOptions& options) {
    auto window = std::make_shared<SdlWindow>(options);
    Engine::Services::Provide<Engine::Display>(window);
    // The callbacks hold the window by shared_ptr, so it lives at least as long as the device
    // keeps them. Before the first useContext an offscreen window reports no kept picture and
    // framebuffer 0.
    Engine::Services::Provide<Engine::GraphicsDevice>(
        CreateGlesDevice({.useContext = [window] { window->Open(); },
                          .keepsPicture = [window] { return window->KeepsPicture(); },
                          .framebuffer = [window] { return window->ScreenFramebuffer(); }}));
    Engine::Services::Provide<Engine::ImageCodec>(std::make_shared<SdlImageCodec>());
    return window;
}

} // namespace Platform
