/*
 * Carries a stage from Initialise to its single end and holds what all kinds of stage share: the
 * time limit, links opened outside and the click-through view. Initialise stores the delegate and
 * lets the derived class build its content. Exit, skip and failure all pass through End, which
 * cleans up and gives out the delegate once, so the stored pointer also marks the stage as
 * running.
 */
#include "ads/house/display/XPromoState.h"

#include "ads/house/display/XPromoWidgets.h"
#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/media/WebView.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Setting.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "records/settings/GameSettings.h"

#include <fmt/format.h>

namespace LmXPromo {

using Engine::Ref;
using Engine::SceneObject;
using Events = XPromoDisplayDriverEvents;

namespace {

/// Opened outside the game with every call to action. Empty opens nothing.
const Engine::Setting<std::string> STORE_PAGE("houseAds.storePage", "");

void OpenOutside(const std::string& url) {
    // Trimming serves only the test: text of blanks alone opens nothing, and any other URL is
    // passed on as it is.
    if (!Engine::Strings::Trim(url).empty()) {
        Engine::Application::OpenUrl(url);
    }
}

} // namespace

void XPromoState::Initialise(IDelegate& delegate) {
    // Set before OnStart, because Fail does nothing and tells nobody while there is no delegate.
    m_delegate = &delegate;
    CoreEvents::highPriorityOnApplicationPause.Subscribe(this, &XPromoState::HandlePause);
    if (!OnStart()) {
        Fail();
    }
}

void XPromoState::OnExit() {
    // End has already cleared the stored delegate, so a second ending, such as a timer running out
    // after an exit, gets null and reports nothing.
    if (IDelegate* delegate = End()) {
        delegate->OnStageExit(m_appAdData);
    }
}

void XPromoState::OnSkipped() {
    if (IDelegate* delegate = End()) {
        delegate->OnStageSkipped(m_appAdData);
    }
}

void XPromoState::Fail() {
    if (IDelegate* delegate = End()) {
        delegate->OnStageFailed();
    }
}

XPromoState::IDelegate* XPromoState::End() {
    if (m_delegate) {
        // Every event drops the handlers of an owner that has expired, also in the middle of a raise.
        Expire();
        // Runs before the callers read m_appAdData, since a picture or video stage fills in its
        // last heat map here.
        OnClosed();
        // The counter is kept across scene loads and does not hang under the stage's own objects,
        // so it must be removed separately.
        Remove(m_durationCounter);
        Remove(m_clickThrough);
    }
    return std::exchange(m_delegate, nullptr);
}

void XPromoState::OnUrlOpened(const std::string& url, bool isInfo) {
    // An info link leaves without a report to the delegate and without a click-through view.
    if (isInfo) {
        OpenOutside(url);
        return;
    }
    // Needs a running stage, as the delegate is null before Initialise and after End.
    m_delegate->OnUrlOpened(m_appAdData);
    CreateClickThroughWebView(url);
}

std::filesystem::path XPromoState::CachedFile() const {
    return Vovaduva::Core()->GetCachedResource(m_setup.url).value_or("");
}

void XPromoState::GoToPrivateURL() {
    const auto settings = Vovaduva::GameSettings()->GetGameSettings()->xPromoSettings;
    if (settings && !settings->privacyURL.empty()) {
        OnUrlOpened(settings->privacyURL, true);
    }
}

void XPromoState::StartDurationCounter() {
    if (m_setup.duration <= 0) {
        return;
    }
    // An HTML stage comes here again after each page load. The counter and its subscription are
    // made once, and later calls only restart the timer.
    if (!m_durationCounter) {
        m_durationCounter = SceneObject::Create("DurationCounter");
        m_durationCounter->KeepAcrossLoads();
        m_durationTimer = m_durationCounter->AddComponent<DurationTimer>();
        m_durationTimer->SetTotalTime(static_cast<float>(m_setup.duration));
        // Running out of time counts as a skip, so the next stage follows instead of the showing
        // ending.
        Events::OnDurationTimerEndedEvent.Subscribe(this, &XPromoState::OnSkipped);
    }
    m_durationTimer->StartTimer();
}

void XPromoState::EnableDurationCounter(bool on) {
    // Empty for a stage without a time limit, where there is nothing to hold or resume.
    if (m_durationTimer) {
        m_durationTimer->EnableTimer(on);
    }
}

void XPromoState::OpenStorePageFrom(Engine::WebView& view) {
    // Dropping the old handler first keeps just one, so repeated calls to action on the same view
    // do not open the store page several times for one page start.
    view.PageStarted.Unsubscribe(this, &XPromoState::OpenStorePage);
    view.PageStarted.Subscribe(this, &XPromoState::OpenStorePage);
}

Ref<SceneObject> XPromoState::Instantiate(std::string_view name, const Ref<SceneObject>& parent) {
    const auto found = Engine::Resources::Load<Engine::Template>(fmt::format("Prefabs/HouseAds/{}", name));
    if (!found) {
        Engine::Log::Error("The house ads' template {} is missing", name);
        return nullptr;
    }
    return found->Instantiate(parent ? parent : &Vovaduva::Core()->GetCanvas()->Object());
}

void XPromoState::Remove(const Ref<SceneObject>& object) {
    if (object) {
        object->DestroyNow();
    }
}

void XPromoState::HandlePause(bool paused) {
    // Coming back to the game closes the click-through view first, and only then does the stage
    // resume.
    if (!paused && m_clickThrough) {
        DestroyWebView();
    }
    OnPause(paused);
}

void XPromoState::CreateClickThroughWebView(const std::string& url) {
    Remove(m_clickThrough);
    m_clickThrough = Instantiate("ClickThrough");
    if (!m_clickThrough) {
        // With no view to close later, the closing event is raised at once: an HTML stage has
        // hidden its page by now and waits for this event to show it again.
        DestroyWebView();
        return;
    }
    // The toolbar is there from the start, so that a page which never arrives can be left too.
    m_clickThrough->GetComponentInChildren<Engine::Button>()->Clicked.Subscribe(this, &XPromoState::DestroyWebView);
    const Ref<Engine::WebView> view = m_clickThrough->GetComponentInChildren<Engine::WebView>();
    // A failed page does not end the stage; a notice appears, and the toolbar button still leads
    // back.
    view->PageFailed.Subscribe(this, [this] { Engine::SetActive(m_clickThrough->Find("Unreachable"), true); });
    // Subscribed before the load, so that the first page start already opens the store page.
    OpenStorePageFrom(*view);
    view->Load(url);
}

void XPromoState::DestroyWebView() {
    Remove(m_clickThrough);
    // Sent after the view is gone; the HTML stage answers by showing its page and restarting its
    // timers.
    Events::SendOnDestroyedWebViewURLEvent();
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): a handler is known by its owner and operation
void XPromoState::OpenStorePage() {
    OpenOutside(*STORE_PAGE);
}

} // namespace LmXPromo
