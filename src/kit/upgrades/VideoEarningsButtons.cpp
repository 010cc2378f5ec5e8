/*
 * Runs a row of three buttons that let the player collect an amount as it is, or watch a video for
 * a double or triple offer. Config sets up a fresh shared Outcome and starts the timers that
 * reveal the buttons; presses meet in OnButtonPressed, which finishes at once for collect and
 * otherwise waits for the video. The saved count of passed-over doubles decides which of the two
 * offers appears. Until a Config call has made an Outcome, presses are ignored.
 */
#include "kit/upgrades/VideoEarningsButtons.h"

#include "core/facade/Lumora.h"
#include "core/ui/UIAnimator.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/progress/BucketGameplaySubmodule.h"
#include "records/settings/KitSettings.h"

namespace {

using Type = VideoEarningsButtons::ButtonTypePressed;
using LmGameplay::KitKeys;

const Engine::Registration<VideoEarningsButtons> VIDEO_EARNINGS_BUTTONS("VideoEarningsButtons");

// The count is kept by earningsType, so rows whose settings share a type also share their count.
std::string IgnoreKey(const GameSettings::VideoRewardButtonSettings* settings) {
    return settings ? settings->earningsType : std::string();
}

} // namespace

// The state of one claim, from Config to its result. The row and the callbacks of a running video
// share ownership, so it can outlive the row; for that reason it holds what Finish needs and never
// reaches back to the row.
struct VideoEarningsButtons::Outcome {
    /// Counts a passed-over double, and reports once.
    void Finish() {
        // The flag is set before anything else runs, so a callback that leads back here cannot pay
        // or count a second time.
        if (std::exchange(finished, true)) {
            return;
        }
        // Everything but a double counts as passing it over, a triple included.
        if (pressed != Type::DOUBLE && settings) {
            Lumora::IncrementAndSetInt(KitKeys::DOUBLE_BUTTON_IGNORE_COUNT, IgnoreKey(settings.get()));
        }
        // This must follow the increment. With a count of 3, a triple on offer and collect
        // pressed, the count goes to 4 and then to 0; the other way round it would end at 1.
        if (offered == Type::TRIPLE && settings && settings->resetDoubleIgnoreCount) {
            Lumora::SetInt(KitKeys::DOUBLE_BUTTON_IGNORE_COUNT, 0, IgnoreKey(settings.get()));
        }
        if (videoSuccess) {
            videoSuccess(pressed, static_cast<int>(pressed));
        }
    }

    std::shared_ptr<const GameSettings::VideoRewardButtonSettings> settings;
    Type pressed = Type::NONE;
    Type offered = Type::NONE;
    SuccessCallback videoSuccess;
    Engine::Action onAdFailed;
    /// A video is on its way; the row takes no other press meanwhile.
    bool waiting = false;
    bool finished = false;
};

void VideoEarningsButtons::ButtonConfig::Describe(Engine::Fields<ButtonConfig>& fields) {
    fields.Add("anim", &ButtonConfig::anim)
        .Add("text", &ButtonConfig::text)
        .Add("button", &ButtonConfig::button)
        .Add("visual", &ButtonConfig::visual);
}

void VideoEarningsButtons::ButtonConfig::SetButtonText(const std::string& label) const {
    if (text) {
        text->SetText(label);
    }
}

void VideoEarningsButtons::ButtonConfig::SetActive(bool active) const {
    if (visual) {
        visual->SetActive(active);
    }
}

void VideoEarningsButtons::ButtonConfig::SetButtonInteractable(bool interactable) const {
    if (button) {
        button->SetInteractable(interactable);
    }
}

void VideoEarningsButtons::ButtonConfig::PlayAnimation(std::string_view name) const {
    if (anim) {
        anim->PlayAnimation(name);
    }
}

void VideoEarningsButtons::Describe(Engine::Fields<VideoEarningsButtons>& fields) {
    fields.Add("doubleButton", &VideoEarningsButtons::m_doubleButton)
        .Add("tripleButton", &VideoEarningsButtons::m_tripleButton)
        .Add("collectButton", &VideoEarningsButtons::m_collectButton)
        .Operation("OnCollectPressed", &VideoEarningsButtons::OnCollectPressed)
        .Operation("OnDoublePressed", &VideoEarningsButtons::OnDoublePressed)
        .Operation("OnTriplePressed", &VideoEarningsButtons::OnTriplePressed);
}

void VideoEarningsButtons::Config(std::int64_t amount,
                                  std::shared_ptr<const GameSettings::VideoRewardButtonSettings> settings,
                                  ClickCallback onButtonClicked, SuccessCallback onVideoSuccess, bool forceTriple,
                                  Engine::Action onAdFailed, float claimDelayOverrideSeconds) {
    m_amount = amount;
    m_onButtonClicked = std::move(onButtonClicked);
    // Each call starts a new claim. A video still running from an earlier call keeps the old
    // Outcome and reports to the old callbacks. The new one must be in place before the routines
    // start, because TryShowTriple reads its settings.
    m_outcome = std::make_shared<Outcome>();
    m_outcome->settings = std::move(settings);
    m_outcome->videoSuccess = std::move(onVideoSuccess);
    m_outcome->onAdFailed = std::move(onAdFailed);
    const auto* block = m_outcome->settings.get();
    m_doubleButton.SetActive(false);
    m_tripleButton.SetActive(false);
    m_collectButton.SetActive(false);
    // Delays are cut to whole seconds, so 1500 milliseconds wait 1 second. Without settings there
    // is no delay.
    StartRoutine(ShowVideoButton(block ? block->doubleTripleButtonDelayTime / 1000 : 0, forceTriple));
    const std::int64_t collectDelay = block ? block->collectButtonDelayTime / 1000 : 0;
    // An override above 0 replaces the delay from the settings; 0 or less leaves that delay in
    // force.
    m_collectButtonDelay = StartRoutine(ShowCollectButton(
        claimDelayOverrideSeconds > 0 ? claimDelayOverrideSeconds : static_cast<float>(collectDelay)));
    m_collectButton.SetButtonText(Lumora::GetLocalisedText("Generic.CollectButton", m_amount));
}

// The short form starts no timers and leaves the buttons as they are. With no settings and no
// success callback in the Outcome, a finished claim counts nothing and reports nothing; the owner
// learns of a press through onButtonClicked alone.
void VideoEarningsButtons::Config(std::int64_t amount, ClickCallback onButtonClicked) {
    m_amount = amount;
    m_onButtonClicked = std::move(onButtonClicked);
    m_outcome = std::make_shared<Outcome>();
}

void VideoEarningsButtons::OnDestroy() {
    m_collectButtonDelay.Stop();
    BaseBehaviour::OnDestroy();
}

Engine::Routine VideoEarningsButtons::ShowVideoButton(std::int64_t delaySeconds, bool forceTriple) {
    co_await Engine::RealSeconds(static_cast<float>(delaySeconds));
    TryShowTriple(forceTriple);
}

Engine::Routine VideoEarningsButtons::ShowCollectButton(float delay) {
    co_await Engine::RealSeconds(delay);
    m_collectButton.SetActive(true);
    m_collectButton.SetButtonInteractable(true);
}

void VideoEarningsButtons::TryShowTriple(bool forceTriple) {
    const auto* settings = m_outcome->settings.get();
    // With a target of 3, counts 0 to 2 show the double and 3 shows the triple. Without settings
    // the target is 0, which a count of 0 already meets.
    const bool triple =
        forceTriple || GetNumberOfTimesIgnoredDouble() >= (settings ? settings->ignoreDoubleTargetShowTriple : 0);
    ShowOffer(triple ? Type::TRIPLE : Type::DOUBLE);
}

void VideoEarningsButtons::ShowOffer(ButtonTypePressed offered) {
    // Finish reads this later to decide whether the count of ignored doubles starts again.
    m_outcome->offered = offered;
    Lumora::IncreaseRewardAdOfferedCount();
    const bool triple = offered == Type::TRIPLE;
    const ButtonConfig& shown = triple ? m_tripleButton : m_doubleButton;
    (triple ? m_doubleButton : m_tripleButton).SetActive(false);
    shown.SetActive(true);
    shown.SetButtonText(Lumora::GetLocalisedText(triple ? "Generic.TripleButton" : "Generic.DoubleButton", m_amount));
    shown.SetButtonInteractable(true);
}

VideoEarningsButtons::ButtonTypePressed VideoEarningsButtons::VideoRewardTryingToShow() const {
    // NONE covers both the time before Config and the delay before an offer appears.
    return m_outcome ? m_outcome->offered : Type::NONE;
}

int VideoEarningsButtons::GetNumberOfTimesIgnoredDouble() const {
    return Lumora::GetInt(KitKeys::DOUBLE_BUTTON_IGNORE_COUNT, 0,
                          IgnoreKey(m_outcome ? m_outcome->settings.get() : nullptr));
}

void VideoEarningsButtons::ResetIgnoreCount() const {
    Lumora::SetInt(KitKeys::DOUBLE_BUTTON_IGNORE_COUNT, 0, IgnoreKey(m_outcome ? m_outcome->settings.get() : nullptr));
}

void VideoEarningsButtons::OnCollectPressed() {
    OnButtonPressed(Type::COLLECT);
}

void VideoEarningsButtons::OnDoublePressed() {
    // Tested before OnButtonPressed, so a press without a network changes nothing in the claim: no
    // click is reported and collect stays open.
    if (!Engine::Application::IsNetworkReachable()) {
        Lumora::ShowPopUpInfo();
        return;
    }
    OnButtonPressed(Type::DOUBLE);
}

void VideoEarningsButtons::OnTriplePressed() {
    // The same test as for the double, and it also keeps the ignore count from being reset when no
    // video can be asked for.
    if (!Engine::Application::IsNetworkReachable()) {
        Lumora::ShowPopUpInfo();
        return;
    }
    OnButtonPressed(Type::TRIPLE);
}

void VideoEarningsButtons::OnButtonPressed(ButtonTypePressed type) {
    // One claim takes one result: nothing after it has finished, and nothing while a video is
    // pending, not even collect.
    if (!m_outcome || m_outcome->finished || m_outcome->waiting) {
        return;
    }
    if (m_onButtonClicked) {
        m_onButtonClicked(type);
    }
    Lumora::PlayOneShotSFX(Lumora::Sounds().ButtonPositive, 1, AudioManager::CHANNEL_SFX, 1);
    // Must be set before Finish or the video starts, since Finish reports this value. After a
    // failed video the next press overwrites it, so double followed by collect ends as a collect.
    m_outcome->pressed = type;
    if (type == Type::COLLECT) {
        m_outcome->Finish();
        return;
    }
    OnRewardAdPressed(type);
    if (type == Type::TRIPLE) {
        // The count is cleared on the press and does not wait for the video, so it stays cleared
        // if the video fails.
        ResetIgnoreCount();
    }
}

void VideoEarningsButtons::OnRewardAdPressed(ButtonTypePressed type) {
    const auto* settings = m_outcome->settings.get();
    const std::string location = !settings              ? std::string()
                                 : type == Type::DOUBLE ? settings->adLocationDouble
                                                        : settings->adLocationTriple;
    // The result may come after the row and its owner have gone; it still has to be paid and counted.
    const std::shared_ptr<Outcome> outcome = m_outcome;
    // Set before the call, because a failure reported straight away clears it; set afterwards, it
    // would stay true and block the row.
    outcome->waiting = true;
    Lumora::ShowRewardAd(
        location, [outcome] { outcome->Finish(); },
        [outcome] {
            // Reopens the row so the player can try again or collect. Success does not need this,
            // as finished then blocks further presses.
            outcome->waiting = false;
            if (outcome->onAdFailed) {
                outcome->onAdFailed();
            }
        });
}
