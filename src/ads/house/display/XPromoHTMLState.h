#pragma once

#include "ads/house/display/XPromoState.h"
#include "engine/scene/Routine.h"

namespace Engine {
struct WebMessage;
}

namespace LmXPromo {

class TouchCounterRecorder;

/// A stage that is an MRAID page. The page brings its own call to action; two injected scripts give it the MRAID
/// interface, the countdown buttons and the info button. A page that does not load fails the showing.
class XPromoHTMLState final : public XPromoState {
public:
    static constexpr float LOAD_TIMEOUT_SECONDS = 10;

    using XPromoState::XPromoState;

    /// Lays the campaign's and the creative's id over the page.
    void CreateDebugIds();

private:
    bool OnStart() override;
    void OnClosed() override;
    void OnPause(bool paused) override;
    void OnUrlOpened(const std::string& url, bool isInfo) override;

    void WatchLoad();
    void OnPageStarted();
    void OnPageFinished();
    void InitHtmlUI();

    void OnMessage(const Engine::WebMessage& message);
    void OnMraidMessage(const Engine::WebMessage& message);
    void CountTouch(const Engine::WebMessage& message);

    void StartWebView();
    void StopTimers();

    Engine::Ref<Engine::SceneObject> m_webViewObject;
    Engine::Ref<Engine::WebView> m_webView;
    Engine::Ref<TouchCounterRecorder> m_touchCounter;
    Engine::Ref<Engine::SceneObject> m_background;
    std::vector<std::string> m_scriptsToInject;
    Engine::RoutineHandle m_loadTimeout;
    bool m_isListening = false;
};

} // namespace LmXPromo
