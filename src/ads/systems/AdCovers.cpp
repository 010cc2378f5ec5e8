/*
 * Drives the retries behind the reward blocker and decides when its request is over. Until it is
 * finished, each frame refreshes the settings and runs one of two clocks: first the duration with
 * its retry interval, then the overtime of the last attempt. Shows go out through the delegate and
 * AdShowFailed() brings the answers back.
 */
#include "ads/systems/AdCovers.h"

#include "ads/systems/AdSystemRewardVideos.h"
#include "core/facade/Lumora.h"
#include "core/utils/TimeUtils.h"
#include "engine/runtime/Time.h"
#include "records/settings/GameSettings.h"

namespace LmAds {
namespace {

const Engine::Registration<ClearInterstitialPopUp> CLEAR_INTERSTITIAL_POP_UP("LmAds.UI.ClearInterstitialPopUp");
const Engine::Registration<RewardAdBlocker> REWARD_AD_BLOCKER("LmAds.UI.RewardAdBlocker");

} // namespace

std::shared_ptr<RewardAdBlockerSettings> CurrentBlockerSettings() {
    const auto settings = Lumora::GetGameSettings()->adSettings;
    return settings ? settings->rewardAdBlockerSettings : nullptr;
}

void RewardAdBlocker::Init(Engine::Ref<AdSystemRewardVideos> del) {
    m_delegate = std::move(del);
    RefreshSettings();
}

void RewardAdBlocker::RefreshSettings() {
    // New settings without the block must not stop the timers.
    if (auto settings = CurrentBlockerSettings()) {
        m_settings = std::move(settings);
    }
}

void RewardAdBlocker::OnUpdate() {
    if (!m_delegate || !m_settings || m_finished) {
        return;
    }
    RefreshSettings();
    if (m_pendingFinish) {
        CountOvertime(Engine::Time::UnscaledDeltaTime());
    } else {
        CountDuration(Engine::Time::UnscaledDeltaTime());
    }
}

void RewardAdBlocker::CountOvertime(double seconds) {
    m_overtimeTimer += seconds;
    // Settings are in milliseconds, timers in seconds. An overtimeToKill of 200 is raised to 1000,
    // so the last attempt gets at least one second.
    if (m_overtimeTimer >= TimeUtils::MillisecondsToSeconds(std::max(SHORTEST_OVERTIME, m_settings->overtimeToKill))) {
        m_delegate->KillRewardAdBlocker();
    }
}

void RewardAdBlocker::CountDuration(double seconds) {
    m_closeTimer += seconds;
    m_pingTimer += seconds;
    const bool over = m_closeTimer >= TimeUtils::MillisecondsToSeconds(m_settings->duration);
    if (!over && m_pingTimer < TimeUtils::MillisecondsToSeconds(m_settings->retryInterval)) {
        return;
    }
    if (m_waitingOnShowAttemptCallback) {
        // An attempt is in flight, so the retry waits for its answer. With a retryInterval of
        // 3000, a longer duration and an answer after 5 seconds, the next show goes out at 5
        // seconds, not 3. Once the duration is over, no retry follows.
        m_pendingRetry = !over;
    } else {
        RetryShow();
    }
    m_pendingFinish = over;
}

void RewardAdBlocker::RetryShow() {
    m_waitingOnShowAttemptCallback = true;
    m_pendingRetry = false;
    m_pingTimer = 0;
    m_delegate->RetryRewardVideo();
}

void RewardAdBlocker::AdShowFailed() {
    m_waitingOnShowAttemptCallback = false;
    if (m_pendingFinish) {
        m_finished = true;
    } else if (m_pendingRetry) {
        RetryShow();
    }
}

} // namespace LmAds
