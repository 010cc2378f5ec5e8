/*
 * Drives the three placements, each of which hands its location to a CrossPromotion on its own
 * object and then tells it to play. Init has to come before the start, because OnStart plays with
 * what Init stored. The tile checks its location's rules itself, while the banner and the pop-up
 * leave that to whoever creates them. Presses go to the CrossPromotion first and then to the
 * analytics.
 */
#include "ads/promotion/CrossPromotionWidgets.h"

#include "ads/AdEvents.h"
#include "ads/promotion/CrossPromotionLocation.h"
#include "analytics/named/Events.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/CrossPromotionAccess.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"

namespace LmCrossPromotion {

namespace {

namespace Events = LmAnalytics::Events;
namespace Params = LmAnalytics::Params;

const Engine::Registration<CrossPromotionAmbient> AMBIENT("LmCrossPromotion.UI.CrossPromotionAmbient");
const Engine::Registration<CrossPromotionBanner> BANNER("LmCrossPromotion.UI.CrossPromotionBanner");
const Engine::Registration<CrossPromotionInterstitialPopup>
    POP_UP("LmCrossPromotion.UI.CrossPromotionInterstitialPopup");

void SendAdEvent(std::string_view eventName, const CrossPromotion& widget, const std::string& location) {
    Vovaduva::Analytics()->SendEvent(eventName,
                                     {{Params::NAME, widget.GetCurrentAdAnalyticName()}, {Params::LOCATION, location}});
}

} // namespace

void CrossPromotionAmbient::Describe(Engine::Fields<CrossPromotionAmbient>& fields) {
    fields.Operation("PressedButton", &CrossPromotionAmbient::PressedButton);
}

// Stores its arguments and plays nothing. The dependencies wait here until the first permitted
// play hands them on.
void CrossPromotionAmbient::Init(Engine::Ref<CrossPromotionLocation> crossPromoLocation, std::string analyticsLocation,
                                 CrossPromotion::VisualDependencies dependencies) {
    m_crossPromoLocation = std::move(crossPromoLocation);
    m_analyticsLocation = std::move(analyticsLocation);
    m_visualDependencies = std::move(dependencies);
}

void CrossPromotionAmbient::OnEnable() {
    if (const auto access = Vovaduva::CrossPromotion()) {
        access->TryShowCrossPromotionAmbient(*this);
    }
    // Until OnStart has run, switching on leaves the playing to it; without this test the first
    // showing would start twice.
    if (m_started) {
        Init();
    }
}

void CrossPromotionAmbient::OnStart() {
    Init();
    m_started = true;
}

void CrossPromotionAmbient::Init() {
    // Has to be read before the next line fills the field, or no call would count as the first.
    const bool isFirstCall = !m_crossPromotion;
    m_crossPromotion = GetComponent<CrossPromotion>();
    // Hidden before the rules are asked, so a refusal leaves nothing on the screen.
    m_crossPromotion->Hide();
    if (!CanPlay()) {
        return;
    }
    if (isFirstCall) {
        // The exchange gives the dependencies away and leaves empty ones, so the tile doesn't hold
        // on to them.
        m_crossPromotion->Initialize(m_crossPromoLocation, std::exchange(m_visualDependencies, {}));
    }
    m_crossPromotion->PlayAd(nullptr, nullptr, true);
}

// Without a network, or without an ad to show, the boots rule isn't reached and this call doesn't
// count the boot. A refusal by the time rule comes after it, so that boot has been counted. The
// location is tested for null before its first use.
bool CrossPromotionAmbient::CanPlay() {
    // The order matters: asking the boots rule counts this boot.
    return Engine::Application::IsNetworkReachable() && m_crossPromoLocation && m_crossPromoLocation->CanShow() &&
           m_crossPromoLocation->CanShow_BootsBetween() && m_crossPromoLocation->CanShow_TimeBefore();
}

void CrossPromotionAmbient::PressedButton() {
    m_crossPromotion->PressedAdd();
    SendAdEvent(Events::AMBIENT_VIDEO_CLICK, *m_crossPromotion, m_analyticsLocation);
}

void CrossPromotionBanner::Describe(Engine::Fields<CrossPromotionBanner>& fields) {
    fields.Operation("PressedButton", &CrossPromotionBanner::PressedButton);
}

void CrossPromotionBanner::Init(Engine::Ref<CrossPromotionLocation> crossPromotionLocation, Engine::Action callback,
                                Engine::Action failCallback) {
    m_playedCallback = std::move(callback);
    m_failCallback = std::move(failCallback);
    m_crossPromotion = GetComponent<CrossPromotion>();
    if (m_crossPromotion) {
        m_crossPromotion->Initialize(std::move(crossPromotionLocation));
    }
}

void CrossPromotionBanner::OnStart() {
    if (m_crossPromotion) {
        m_crossPromotion->PlayAd(Engine::Bind(this, &CrossPromotionBanner::PlayedCallback),
                                 Engine::Bind(this, &CrossPromotionBanner::FailCallback), false);
    }
}

void CrossPromotionBanner::PressedButton() {
    m_crossPromotion->PressedAdd();
    Vovaduva::Analytics()->SendEvent(Events::BANNER_ADD_CLICK, Params::NAME,
                                     m_crossPromotion->GetCurrentAdAnalyticName());
}

// The argument refers to one of the two members, so it is moved to a local before both are
// cleared. Clearing them makes a second report do nothing. The banner is told to go before the
// callback runs, so the callback's owner can put up something else without this banner counting as
// current.
void CrossPromotionBanner::Finish(Engine::Action& callback) {
    const Engine::Action report = std::move(callback);
    m_playedCallback = nullptr;
    m_failCallback = nullptr;
    Object().Destroy();
    Engine::CallIfSet(report);
}

void CrossPromotionInterstitialPopup::Describe(Engine::Fields<CrossPromotionInterstitialPopup>& fields) {
    fields.Inherit<PopUpBase>()
        .Add("closeButtonTimerText", &CrossPromotionInterstitialPopup::m_closeButtonTimerText)
        .Add("closeButtonIconObject", &CrossPromotionInterstitialPopup::m_closeButtonIconObject)
        .Add("closeButtonTimerObject", &CrossPromotionInterstitialPopup::m_closeButtonTimerObject)
        .Operation("PressedAdd", &CrossPromotionInterstitialPopup::PressedAdd)
        .Operation("PressedX", &CrossPromotionInterstitialPopup::PressedX);
}

// Without a location the countdown is 0, which shows the close icon at once, and the reports carry
// an empty name.
CrossPromotionInterstitialPopup&
CrossPromotionInterstitialPopup::Init(const Engine::Ref<CrossPromotionLocation>& crossPromotionLocation,
                                      std::string analitycsLocation) {
    m_analyticsLocation = std::move(analitycsLocation);
    m_crossPromotion = GetComponent<CrossPromotion>();
    m_crossPromotion->Initialize(crossPromotionLocation);
    ConfigureCloseButton(crossPromotionLocation);
    m_locationName = crossPromotionLocation ? crossPromotionLocation->Name() : "";
    return *this;
}

void CrossPromotionInterstitialPopup::OnStart() {
    // Returns before the displayed event, so a pop-up with nothing to play isn't reported as
    // displayed.
    if (!m_crossPromotion || !m_crossPromotion->HasVideosToShow()) {
        Close();
        return;
    }
    m_crossPromotion->PlayAd(nullptr, Engine::Bind(this, &PopUpBase::Close), false);
    SendLumoraInterstialEvent(Events::LUMORA_INTERSITIAL_DISPLAYED);
}

// The timer object's active state doubles as the flag for a running countdown: reaching 0 switches
// it off and ends these updates. Unscaled time keeps it counting while the game's time is slowed
// or stopped.
void CrossPromotionInterstitialPopup::OnUpdate() {
    if (m_closeButtonTimerObject->IsActiveSelf()) {
        SetCloseButtonTimer(m_closeButtonTimer - Engine::Time::UnscaledDeltaTime());
    }
}

// The reports are sent here and not by the buttons, so a close after a failed playback sends them
// too.
void CrossPromotionInterstitialPopup::OnDestroy() {
    PopUpBase::OnDestroy();
    LmAds::AdEvents::SendCrossPromotionAdShownEvent(m_locationName);
    LmAds::AdEvents::SendAdShownEvent(m_locationName);
}

void CrossPromotionInterstitialPopup::ConfigureCloseButton(const Engine::Ref<CrossPromotionLocation>& location) {
    SetCloseButtonTimer(location ? location->GetDelayBeforeClose() : 0);
}

// Rounds up, so the text doesn't show 0 during the wait: 2.3 seconds reads 3 and 0.2 reads 1. At 0
// or below, the text is left alone because its object is hidden.
void CrossPromotionInterstitialPopup::SetCloseButtonTimer(float seconds) {
    m_closeButtonTimer = seconds;
    ShowCloseButtonTimer(seconds > 0);
    if (seconds > 0) {
        m_closeButtonTimerText->SetText(std::to_string(Engine::TruncateToInt(std::ceil(seconds))));
    }
}

// Exactly one of the two objects is on at a time.
void CrossPromotionInterstitialPopup::ShowCloseButtonTimer(bool showTimer) {
    m_closeButtonTimerObject->SetActive(showTimer);
    m_closeButtonIconObject->SetActive(!showTimer);
}

// The event reads the CrossPromotion after Close, so Close must leave this object alive until the
// method returns.
void CrossPromotionInterstitialPopup::PressedAdd() {
    m_crossPromotion->PressedAdd();
    Close();
    SendLumoraInterstialEvent(Events::LUMORA_INTERSITIAL_CLICKED);
}

void CrossPromotionInterstitialPopup::PressedX() {
    Vovaduva::Audio()->PlaySFX(Vovaduva::Audio()->AudioSoundList().ButtonNegative);
    Close();
    SendLumoraInterstialEvent(Events::LUMORA_INTERSITIAL_CLOSED);
}

void CrossPromotionInterstitialPopup::SendLumoraInterstialEvent(std::string_view eventName) const {
    SendAdEvent(eventName, *m_crossPromotion, m_analyticsLocation);
}

} // namespace LmCrossPromotion
