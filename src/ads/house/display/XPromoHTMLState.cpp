/*
 * Shows a cached HTML page in a web view and steers it by script. OnStart prepares the scripts and
 * the view and starts a load under a time limit; the page's start injects the scripts, and its
 * finish announces MRAID as ready and starts the countdowns. From then on, messages from the page
 * end the stage, count touches or open the click URL. StopTimers and StartWebView hold and resume
 * the page around a click-through or a stay in the background.
 */
#include "ads/house/display/XPromoHTMLState.h"

#include "ads/house/display/TouchCounterRecorder.h"
#include "ads/house/display/XPromoDisplayDriverEvents.h"
#include "core/json/JsonSerializer.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/media/WebView.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace LmXPromo {

namespace {

constexpr std::array SCRIPTS = {"Scripts/mraid", "Scripts/LumoraHTMLInject"};

// The order matters: an MRAID page waits for the ready event before it uses the interface, so
// state, placement and visibility are set first and that event is fired last.
constexpr std::array MRAID_READY = {"window.app.type = 'game';",
                                    "window.mraidbridge.setState(mraid.STATES.DEFAULT);",
                                    "window.mraidbridge.setPlacementType(mraid.INTERSTITIAL);",
                                    "window.mraidbridge.setIsViewable(true);",
                                    "window.mraidbridge.notifyStateChangeEvent();",
                                    "window.mraidbridge.notifyViewableChangeEvent();",
                                    "window.mraidbridge.fireReadyEvent();"};

Engine::Routine CallAfter(float realSeconds, Engine::Action call) {
    co_await Engine::RealSeconds(realSeconds);
    call();
}

// Quotes and escapes the text, so that an id containing a quote cannot break the script it is put
// into. If encoding fails, an empty script string keeps the call well formed.
std::string ScriptLiteral(const std::string& text) {
    return JsonSerializer::JsonEncode(text).value_or("''");
}

/// Zero when it is absent; none when it is not an integer.
std::optional<int> IntegerArgument(const Engine::WebMessage& message, const std::string& name) {
    const std::string* text = message.arguments.Find(name);
    return text ? Engine::Strings::Parse<int>(*text) : 0;
}

} // namespace

void XPromoHTMLState::CreateDebugIds() {
    m_webView->Evaluate(fmt::format("setCampaignID({}); setCreativeID({}); initDebugIDs();",
                                    ScriptLiteral("CampaignID: " + Setup().campaignID),
                                    ScriptLiteral("CreativeID: " + Setup().creativeID)));
}

bool XPromoHTMLState::OnStart() {
    // Both scripts are read before anything is built, so a missing one fails the stage with no
    // view to remove.
    for (const char* path : SCRIPTS) {
        const auto script = Engine::Resources::Load<Engine::TextAsset>(path);
        if (!script) {
            Engine::Log::Error("The house ads' script {} is missing", path);
            return false;
        }
        m_scriptsToInject.push_back(script->Text());
    }
    m_webViewObject = Instantiate("AdWebView");
    if (!m_webViewObject) {
        return false;
    }
    m_webView = m_webViewObject->GetComponent<Engine::WebView>();
    m_touchCounter = m_webViewObject->AddComponent<TouchCounterRecorder>();
    // The handlers are in place before LoadFile, so that no event of the first load is missed.
    m_webView->PageStarted.Subscribe(this, &XPromoHTMLState::OnPageStarted);
    m_webView->PageFinished.Subscribe(this, &XPromoHTMLState::OnPageFinished);
    m_webView->PageFailed.Subscribe(this, &XPromoHTMLState::Fail);
    // Raised when the click-through view is closed, which brings this page back.
    XPromoDisplayDriverEvents::OnDestroyedWebViewURLEvent.Subscribe(this, &XPromoHTMLState::StartWebView);

    m_webView->Hide();
    m_webView->Show({.seconds = 0.1f, .fade = true, .fromBottom = true});
    // Started ahead of the load, so that a page which never even starts also runs into the time
    // limit.
    WatchLoad();
    m_webView->LoadFile(CachedFile());
    return true;
}

void XPromoHTMLState::OnClosed() {
    Remove(m_webViewObject);
    Remove(m_background);
}

void XPromoHTMLState::OnPause(bool paused) {
    if (paused) {
        StopTimers();
    } else {
        StartWebView();
    }
}

void XPromoHTMLState::OnUrlOpened(const std::string& url, bool isInfo) {
    // Read before the base method runs, as that passes m_appAdData on to the delegate.
    m_appAdData = m_touchCounter->GetBase64();
    if (!isInfo) {
        m_webView->Hide({.seconds = 0.4f, .fade = true});
        StopTimers();
        // Must precede the reload, whose page start is what opens the store page from this view.
        OpenStorePageFrom(*m_webView);
        m_webView->Reload();
    }
    XPromoState::OnUrlOpened(url, isInfo);
}

void XPromoHTMLState::WatchLoad() {
    // A running limit is kept, so the time counts from OnStart and not again from the page's
    // start. After OnPageFinished has stopped it, a reload gets a new one.
    if (!m_loadTimeout.IsRunning()) {
        m_loadTimeout =
            m_webView->StartRoutine(CallAfter(LOAD_TIMEOUT_SECONDS, Engine::Bind(this, &XPromoHTMLState::Fail)));
    }
}

void XPromoHTMLState::OnPageStarted() {
    WatchLoad();
    // The exchange empties the list, so a reload does not add the scripts a second time.
    for (const std::string& script : std::exchange(m_scriptsToInject, {})) {
        m_webView->AddScript(script);
    }
}

void XPromoHTMLState::OnPageFinished() {
    m_loadTimeout.Stop();
    // True only for the first finished page: a reload neither subscribes again nor builds a second
    // background.
    if (!std::exchange(m_isListening, true)) {
        m_webView->MessageReceived.Subscribe(this, &XPromoHTMLState::OnMessage);
        m_webView->MraidMessageReceived.Subscribe(this, &XPromoHTMLState::OnMraidMessage);
        m_background = Instantiate("Background");
    }
    for (const char* script : MRAID_READY) {
        m_webView->Evaluate(script);
    }
    InitHtmlUI();
}

void XPromoHTMLState::InitHtmlUI() {
    // A timer of 5 sends setTimeInitial(5) and setCloseTimeRemaining(5); with 0 the close
    // countdown is never set up. The skip button works the same way.
    if (Setup().closeButtonTimer > 0) {
        m_webView->Evaluate(
            fmt::format("setTimeInitial({0}); setCloseTimeRemaining({0}); startCloseTimer(); initCloseTimer();",
                        Setup().closeButtonTimer));
    }
    if (Setup().skipButtonTimer > 0) {
        m_webView->Evaluate(
            fmt::format("setSkipTimeInitial({0}); setSkipTimeRemaining({0}); startSkipTimer(); initSkipTimer();",
                        Setup().skipButtonTimer));
    }
    m_webView->Evaluate("initHeatMap(); initInfoButton();");
    // The time limit starts, or starts over, once the page has finished, so loading does not use
    // it up.
    StartDurationCounter();
    // In page mode the recorder does not poll the pointer; its touches come from the page's
    // "mouse_down" messages.
    m_touchCounter->StartHeatMap(true);
}

void XPromoHTMLState::OnMessage(const Engine::WebMessage& message) {
    // "close_ad" ends the whole showing, "skip_ad" only this stage. Both remove the web view
    // before they return, so nothing here may use it afterwards. An unknown path is ignored.
    if (message.path == "close_ad") {
        OnExit();
    } else if (message.path == "skip_ad") {
        OnSkipped();
    } else if (message.path == "info_clicked") {
        GoToPrivateURL();
    } else if (message.path == "mouse_down") {
        CountTouch(message);
    } else if (message.path == "cta_clicked") {
        OnUrlOpened(Setup().clickUrl, false);
    }
}

void XPromoHTMLState::OnMraidMessage(const Engine::WebMessage& message) {
    if (message.path == "open") {
        // The address opened is the campaign's click URL, not one named by the page.
        OnUrlOpened(Setup().clickUrl, false);
    }
}

void XPromoHTMLState::CountTouch(const Engine::WebMessage& message) {
    // The page sends x as "key" and y as "anotherKey". A missing one counts as 0, so 120 alone is
    // counted at (120, 0), while text that is no integer drops the touch.
    const std::optional<int> x = IntegerArgument(message, "key");
    const std::optional<int> y = IntegerArgument(message, "anotherKey");
    if (x && y) {
        m_touchCounter->UpdateCounter(static_cast<float>(*x), static_cast<float>(*y));
    }
}

void XPromoHTMLState::StartWebView() {
    m_webView->Show();
    // Only the start calls are repeated, without setting the times anew as InitHtmlUI does.
    m_webView->Evaluate("startSkipTimer(); startCloseTimer();");
    // This also clears the grid, so the next report covers only touches made after the return.
    m_touchCounter->StartHeatMap(true);
    EnableDurationCounter(true);
    // The optional chaining makes this do nothing on a page without an element called 'vid'.
    m_webView->AddScript("document.getElementById('vid')?.play();");
}

void XPromoHTMLState::StopTimers() {
    m_webView->Evaluate("stopTimer(); stopSkipTimer();");
    EnableDurationCounter(false);
}

} // namespace LmXPromo
