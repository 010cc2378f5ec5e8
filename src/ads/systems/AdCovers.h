#pragma once

#include "core/ui/InterstitialCover.h"

class RewardAdBlockerSettings;

namespace LmAds {

class AdSystemRewardVideos;

/// The ad system's own cover, shown while it waits for an interstitial to start.
class ClearInterstitialPopUp final : public InterstitialCover<ClearInterstitialPopUp> {};

/// Covers the screen until a rewarded video starts. It has the show retried, one attempt at a time, and gives up when
/// its duration is over, so that the request is answered even if the network stays silent.
class RewardAdBlocker final : public PopUpBase {
public:
    /// The request's own show counts as the first attempt.
    void Init(Engine::Ref<AdSystemRewardVideos> del);

    // The attempt in flight has answered.
    void AdShowFailed();
    void AdLoaded() { AdShowFailed(); }

    /// The last attempt has answered; it is for the delegate to end the request.
    bool IsFinished() const { return m_finished; }

private:
    static constexpr std::int64_t SHORTEST_OVERTIME = 1000;

    /// Nothing else would end a request that the network never answers.
    bool AllowHardBackButtonPress() const override { return false; }

    void OnUpdate() override;
    void RefreshSettings();
    void CountOvertime(double seconds);
    void CountDuration(double seconds);
    void RetryShow();

    Engine::Ref<AdSystemRewardVideos> m_delegate;
    std::shared_ptr<RewardAdBlockerSettings> m_settings;
    double m_closeTimer = 0;
    double m_pingTimer = 0;
    double m_overtimeTimer = 0;
    bool m_finished = false;
    bool m_pendingRetry = false;
    bool m_pendingFinish = false;
    bool m_waitingOnShowAttemptCallback = true;
};

/// The blocker's block of the current settings; null when there is none.
std::shared_ptr<RewardAdBlockerSettings> CurrentBlockerSettings();

} // namespace LmAds
