#pragma once

#include "core/ui/PopUpBase.h"

class RewardAdBlockerSettings;

namespace LmAds {

class AdSystemRewardVideos;

/// An invisible cover that takes every touch while an interstitial is awaited. A tap on it gives up the wait. A new one
/// closes the one before it.
class ClearInterstitialPopUp final : public PopUpBase {
public:
    static void Describe(Engine::Fields<ClearInterstitialPopUp>& fields);

    /// Closes the one that is shown, if any.
    static void ClosePopUp();

    void OnClosePressed();

private:
    void OnCreate() override;

    static inline Engine::Ref<ClearInterstitialPopUp> s_thisPopup;
};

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
