/*
 * Fills the settings pop-up and carries out its buttons. OnStart reads the sound, haptics and
 * market services to set the toggles and hide what does not apply; a toggle press then flips the
 * service's value, reports it and slides the toggle. Neither setting is copied into the pop-up, so
 * the services stay the source of its state. The sounds come through the virtual GetClicks, and a
 * template reaches the handlers by the names given in Describe.
 */
#include "core/ui/PopUpSettings.h"

#include "analytics/named/Events.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/facade/MarketAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/localisation/LocalisationKeys.h"
#include "core/ui/UIAnimator.h"
#include "engine/base/Strings.h"
#include "engine/runtime/Application.h"
#include "records/settings/GameSettings.h"

namespace LmUserInterface {
namespace {

const Engine::Registration<PopUpSettings> POP_UP_SETTINGS("LmUserInterface.PopUpSettings");
const Engine::Registration<SettingsButton> SETTINGS_BUTTON("LmUserInterface.SettingsButton");

// On and Off show a state at rest, when the pop-up opens; SlideOn and SlideOff show the move to it
// after a press.
constexpr std::string_view ANIM_ON = "On";
constexpr std::string_view ANIM_OFF = "Off";
constexpr std::string_view ANIM_SLIDEON = "SlideOn";
constexpr std::string_view ANIM_SLIDEOFF = "SlideOff";

// A toggle that the template leaves unset is skipped. The result of PlayAnimation is ignored, so a
// toggle without the named state keeps its look.
void Animate(const Engine::Ref<UIAnimator>& toggle, std::string_view state) {
    if (toggle) {
        toggle->PlayAnimation(state);
    }
}

void ReportSwitch(std::string_view eventName, bool on) {
    namespace Values = LmAnalytics::ParamValues;
    Vovaduva::Analytics()->SendEvent(eventName, LmAnalytics::Params::STATUS, on ? Values::ON : Values::OFF);
}

std::string ComposeEmail() {
    namespace Keys = LocalisationKeys;
    const std::string playerID = Vovaduva::Server()->GetPlayerID();
    const std::string gameName = Lumora::GetLocalisedText(Keys::Generic_GameName);
    const std::string subject = Lumora::GetLocalisedText(Keys::SettingsScreen_EmailSubject, gameName);
    const std::string body = Lumora::GetLocalisedText(Keys::SettingsScreen_EmailBody, playerID);
    // Subject and body are escaped one by one, after their texts are filled in, so that a
    // character of the game's name or the player's ID is not taken for a separator of the link:
    // "My Game" goes in as "My%20Game". The recipient goes in as it stands.
    return "mailto:" + Lumora::GetLocalisedText(Keys::SettingsScreen_EmailRecipient) +
           "?subject=" + PopUpSettings::MyEscapeURL(subject) + "&body=" + PopUpSettings::MyEscapeURL(body);
}

} // namespace

void PopUpSettings::Describe(Engine::Fields<PopUpSettings>& fields) {
    fields.Inherit<PopUpBase>()
        .Add("restorePurchasesButton", &PopUpSettings::m_restorePurchasesButton)
        .Add("soundToggle", &PopUpSettings::m_soundToggle)
        .Add("hapticToggleGroup", &PopUpSettings::m_hapticToggleGroup)
        .Add("hapticToggle", &PopUpSettings::m_hapticToggle)
        .Operation("OnSoundTogglePressed", &PopUpSettings::OnSoundTogglePressed)
        .Operation("OnHapticTogglePressed", &PopUpSettings::OnHapticTogglePressed)
        .Operation("OnClosePressed", &PopUpSettings::OnClosePressed)
        .Operation("OnEmailPressed", &PopUpSettings::OnEmailPressed)
        .Operation("OnRestorePurchases", &PopUpSettings::OnRestorePurchases)
        .Operation("OnPrivacyPolicyPressed", &PopUpSettings::OnPrivacyPolicyPressed);
}

// restoreOffline is not named here and so stays default-constructed; a variant that wants a clip
// for it overrides this.
PopUpSettings::Clicks PopUpSettings::GetClicks() const {
    const AudioSoundList& sounds = Lumora::Sounds();
    return {.accepted = sounds.ButtonPositive, .switchedOn = sounds.ButtonPositive, .negative = sounds.ButtonNegative};
}

bool PopUpSettings::ShowsRestoreButton() const {
    return Vovaduva::Market()->ShowIAPS();
}

void PopUpSettings::OnStart() {
    Engine::SetActive(m_restorePurchasesButton, ShowsRestoreButton());
    Animate(m_soundToggle, Vovaduva::Audio()->SFXEnabled() ? ANIM_ON : ANIM_OFF);
    // The group is switched first, because UIAnimator starts nothing on an object that is
    // inactive.
    Engine::SetActive(m_hapticToggleGroup, Vovaduva::Haptics()->GetSupported());
    Animate(m_hapticToggle, Vovaduva::Haptics()->GetEnabled() ? ANIM_ON : ANIM_OFF);
    // Sent here and not by SettingsButton, so an opening by another route is reported too.
    Lumora::SendEvent(LmAnalytics::Events::SETTINGS_PRESSED);
    Lumora::PlaySFX(GetClicks().accepted);
}

void PopUpSettings::OnSoundTogglePressed() {
    const bool on = !Vovaduva::Audio()->SFXEnabled();
    Vovaduva::Audio()->SetSFXEnabled(on);
    ReportSwitch(LmAnalytics::Events::SOUND_TOGGLED, on);
    ShowSwitched(m_soundToggle, on);
}

void PopUpSettings::OnHapticTogglePressed() {
    const bool on = !Vovaduva::Haptics()->GetEnabled();
    Vovaduva::Haptics()->SetEnabled(on);
    ReportSwitch(LmAnalytics::Events::HAPTIC_TOGGLED, on);
    ShowSwitched(m_hapticToggle, on);
}

void PopUpSettings::ShowSwitched(const Engine::Ref<UIAnimator>& toggle, bool on) const {
    Animate(toggle, on ? ANIM_SLIDEON : ANIM_SLIDEOFF);
    Lumora::PlaySFX(on ? GetClicks().switchedOn : GetClicks().negative);
}

void PopUpSettings::OnClosePressed() {
    // Without an "Outro" the closed callback has already run when the sound is requested.
    Close();
    Lumora::PlaySFX(GetClicks().negative);
}

void PopUpSettings::OnEmailPressed() {
    if (!Engine::Application::IsNetworkReachable()) {
        Lumora::ShowPopUpInfo();
        Lumora::PlaySFX(GetClicks().negative);
        return;
    }
    Engine::Application::OpenUrl(ComposeEmail());
    Lumora::PlaySFX(GetClicks().accepted);
}

void PopUpSettings::OnRestorePurchases() {
    if (!Engine::Application::IsNetworkReachable()) {
        Lumora::ShowPopUpInfo();
        Lumora::PlaySFX(GetClicks().restoreOffline);
        return;
    }
    Vovaduva::Market()->RestorePurchases(nullptr);
    // Played at once, whatever the restore comes to: no result is looked at here.
    Lumora::PlaySFX(GetClicks().accepted);
}

void PopUpSettings::OnPrivacyPolicyPressed() {
    Engine::Application::OpenUrl(Lumora::GetGameSettings()->gdpr->privacyPolicyLink);
}

std::string PopUpSettings::MyEscapeURL(std::string_view url) {
    return Engine::Strings::PercentEncode(url);
}

void SettingsButton::Describe(Engine::Fields<SettingsButton>& fields) {
    fields.Operation("OnPress", &SettingsButton::OnPress);
}

} // namespace LmUserInterface
