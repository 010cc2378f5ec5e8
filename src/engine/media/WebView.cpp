/*
 * Shows a web page as a texture on an image and feeds pointer input back to it. The first Load or
 * LoadFile that gets as far as OpenPage creates the page; until then Reload, AddScript, Evaluate
 * and pointer input do nothing. The page reports back through the OnPage methods, which switch the
 * spinner, fill the texture and raise the public events. Separately, SetShown picks a target and
 * OnUpdate moves m_presence towards it frame by frame.
 */
#include "engine/media/WebView.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {

namespace {

const Registration<WebView> WEB_VIEW("WebView");

std::optional<WebMessage> ParseMessage(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return std::nullopt;
    }
    text.remove_prefix(prefix.size());
    const std::size_t query = text.find('?');
    WebMessage message{std::string(text.substr(0, query))};
    if (query != std::string_view::npos) {
        for (const std::string& argument : Strings::Split(text.substr(query + 1), '&')) {
            const std::size_t equals = argument.find('=');
            message.arguments[argument.substr(0, equals)] =
                equals == std::string::npos ? "" : argument.substr(equals + 1);
        }
    }
    return message;
}

} // namespace

void WebView::Describe(Fields<WebView>& fields) {
    fields.Add("image", &WebView::m_image);
    fields.Add("spinner", &WebView::m_spinner);
}

void WebView::Load(const std::string& url) {
    if (OpenPage()) {
        m_page->Load(url);
    }
}

void WebView::LoadFile(const std::filesystem::path& file) {
    // Read before the page is opened, so an unreadable file leaves a page that is already showing
    // as it was.
    const std::optional<std::string> html = Files().Read(file);
    if (!html) {
        OnPageFailed("Its file cannot be read");
    } else if (OpenPage()) {
        m_page->LoadDocument(*html);
    }
}

void WebView::Reload() {
    if (m_page) {
        m_page->Reload();
    }
}

void WebView::AddScript(const std::string& script) {
    if (m_page) {
        m_page->AddScript(script);
        m_page->Evaluate(script);
    }
}

void WebView::Evaluate(const std::string& script) {
    if (m_page) {
        m_page->Evaluate(script);
    }
}

void WebView::OnAttach() {
    // Slides are measured from this position, so repeated ones do not add up.
    m_restPosition = Object().GetRect()->AnchoredPosition();
}

void WebView::OnUpdate() {
    if (m_page && m_size != PixelSize()) {
        m_size = PixelSize();
        m_page->Resize(m_size);
    }
    // Exact comparison works because Clamp01 ends on 0 or 1 precisely. A transition of no length
    // never gets here, as SetShown has already set the presence, so the division is by a positive
    // time.
    if (m_presence != (m_shown ? 1.0f : 0.0f)) {
        const float step = Time::UnscaledDeltaTime() / m_transition.seconds;
        m_presence = Clamp01(m_presence + (m_shown ? step : -step));
        ApplyTransition();
    }
}

void WebView::OnPause(bool paused) {
    if (m_page) {
        m_page->SetVisible(m_shown && !paused);
    }
}

/// Raises an event from within the web engine, which no exception may cross.
template <class... Args>
void WebView::Announce(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    // The page lasts as long as the component's memory, so it may still call in after the view was
    // destroyed.
    if (IsAlive()) {
        Guarded([&] { event.Raise(args...); });
    }
}

void WebView::OnPageStarted() {
    SetActive(m_spinner, true);
    Announce(PageStarted);
}

void WebView::OnPageFinished() {
    SetActive(m_spinner, false);
    Announce(PageFinished);
}

void WebView::OnPageFailed(const std::string& reason) {
    Log::Warning("A web page cannot be shown: {}", reason);
    SetActive(m_spinner, false);
    Announce(PageFailed);
}

void WebView::OnPageMessage(const std::string& text) {
    if (const auto message = ParseMessage(text, "message://")) {
        Announce(MessageReceived, *message);
    } else if (const auto mraid = ParseMessage(text, "mraid://")) {
        Announce(MraidMessageReceived, *mraid);
    }
}

void WebView::OnPagePainted(const Bitmap& picture) {
    if (!m_image || picture.pixels.empty()) {
        return;
    }
    // Later pictures go into the texture that the image already holds, so it is set only once.
    if (m_texture) {
        m_texture->Upload(picture);
    } else {
        m_texture = std::make_shared<Texture>(picture);
        m_image->SetTexture(m_texture);
    }
}

bool WebView::OpenPage() {
    if (m_page) {
        return true;
    }
    m_size = PixelSize();
    const Ref<WebEngine> engine = Services::Find<WebEngine>();
    m_page = engine ? engine->OpenPage(m_size, *this) : nullptr;
    if (!m_page) {
        OnPageFailed("There is no web engine");
        return false;
    }
    // Hide may have been called before there was a page to tell.
    m_page->SetVisible(m_shown);
    return true;
}

void WebView::SetShown(bool shown, WebTransition transition) {
    m_shown = shown;
    m_transition = transition;
    if (transition.seconds <= 0 || !(transition.fade || transition.fromBottom)) {
        m_presence = shown ? 1 : 0;
    }
    if (!m_group) {
        m_group = Object().AddComponent<CanvasGroup>();
    }
    // Input and page visibility switch as the transition begins, not when it ends. The last
    // painted texture stays on the image meanwhile.
    m_group->SetBlocksPointer(shown);
    ApplyTransition();
    OnPause(false);
}

void WebView::ApplyTransition() {
    RectTransform& rect = *Object().GetRect();
    // With a height of 800 and a presence of 0.25 the view lies 600 below its rest. Without a
    // fade, ceil keeps it opaque until the presence is exactly 0.
    const float drop = m_transition.fromBottom ? (1 - m_presence) * rect.Size().y : 0;
    rect.SetAnchoredPosition(m_restPosition - Vector2(0, drop));
    m_group->SetAlpha(m_transition.fade ? m_presence : std::ceil(m_presence));
}

void WebView::SendPointer(Touch::Phase phase, const PointerEvent& event) {
    if (m_page) {
        // The page counts down from its upper left corner, the screen up from below. With that
        // corner at (100, 600), a pointer at (130, 560) becomes (30, 40).
        const Vector2 offset = event.position - Corner({0, 1});
        m_page->SendPointer(phase, {RoundToInt(offset.x), RoundToInt(-offset.y)});
    }
}

Vector2 WebView::Corner(Vector2 share) const {
    const RectTransform& rect = *Object().GetRect();
    return LocalToScreenPoint(rect, rect.LocalRect().Min() + rect.Size() * share);
}

glm::ivec2 WebView::PixelSize() const {
    const Vector2 size = Corner({1, 1}) - Corner({0, 0});
    // A collapsed rectangle still gives the page one pixel each way.
    return {std::max(1, RoundToInt(size.x)), std::max(1, RoundToInt(size.y))};
}

} // namespace Engine
