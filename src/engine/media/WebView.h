#pragma once

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/media/WebEngine.h"
#include "engine/ui/Pointer.h"

#include <filesystem>

namespace Engine {

class CanvasGroup;
class RawImage;
class Texture;

/// What a page posted to its host, as "scheme://path?name=value&name=value". Nothing in it is decoded.
struct WebMessage {
    std::string path;
    OrderedMap<std::string, std::string> arguments;
};

/// How a web view comes or goes. Without a fade or a slide it does so at once.
struct WebTransition {
    float seconds = 0;
    bool fade = false;
    bool fromBottom = false;
};

/// Shows a web page in its rectangle, whose size the page follows, and passes the pointer on to it. It starts out
/// visible. WebPage says what a page can do.
class WebView final : public Component, public PointerHandler, private WebPageListener {
public:
    static void Describe(Fields<WebView>& fields);

    Event<> PageStarted;
    Event<> PageFinished;

    /// Also raised, inside the call, by a load that cannot begin.
    Event<> PageFailed;

    // The messages of the schemes "message" and "mraid".
    Event<const WebMessage&> MessageReceived;
    Event<const WebMessage&> MraidMessageReceived;

    /// Opens an http or https address.
    void Load(const std::string& url);

    /// Shows one HTML file. The page learns nothing of where it lies, and can reach no other file.
    void LoadFile(const std::filesystem::path& file);
    void Reload();

    /// Runs `script` now, and again at the start of every later page.
    void AddScript(const std::string& script);
    void Evaluate(const std::string& script);

    void Show(WebTransition transition = {}) { SetShown(true, transition); }
    void Hide(WebTransition transition = {}) { SetShown(false, transition); }

private:
    void OnAttach() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    void OnPointerDown(const PointerEvent& event) override { SendPointer(Touch::Phase::BEGAN, event); }
    void OnPointerDrag(const PointerEvent& event) override { SendPointer(Touch::Phase::MOVED, event); }
    void OnPointerUp(const PointerEvent& event) override { SendPointer(Touch::Phase::ENDED, event); }

    void OnPageStarted() override;
    void OnPageFinished() override;
    void OnPageFailed(const std::string& reason) override;
    void OnPageMessage(const std::string& text) override;
    void OnPagePainted(const Bitmap& picture) override;

    bool OpenPage();
    void SetShown(bool shown, WebTransition transition);
    void ApplyTransition();
    void SendPointer(Touch::Phase phase, const PointerEvent& event);

    /// The rectangle's corner in screen pixels; (0, 0) is the lower left one.
    Vector2 Corner(Vector2 share) const;
    glm::ivec2 PixelSize() const;

    template <class... Args>
    void Announce(const Event<Args...>& event, std::type_identity_t<Args>... args);

    Ref<RawImage> m_image;      ///< Shows the page.
    Ref<SceneObject> m_spinner; ///< On while a page loads.

    Ref<CanvasGroup> m_group;
    std::shared_ptr<Texture> m_texture;
    glm::ivec2 m_size{0};
    bool m_shown = true;
    float m_presence = 1; ///< From 0 when hidden to 1 when shown.
    WebTransition m_transition;
    Vector2 m_restPosition{0};

    /// Goes with the component's memory, between frames, so that a handler of its events may destroy the view.
    std::unique_ptr<WebPage> m_page;
};

} // namespace Engine
