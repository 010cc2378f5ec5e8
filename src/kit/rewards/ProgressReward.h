#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "core/ui/PopUpBase.h"
#include "engine/base/Event.h"
#include "kit/cosmetics/CosmeticManager.h"

#include <functional>

class UIAnimator;

namespace LmGameplay {

class PopUpProgressReward;

/// A bar that fills after each completed level towards the next cosmetic; when it is full the cosmetic is won, for a
/// video or free. Progress is saved per cosmetic, out of 100.
class ProgressRewardManager final : public MonoSingleton<ProgressRewardManager> {
public:
    static constexpr float TARGET_PERCENT = 100.0f;

    enum class Result { AdRewardShown = 0, RewardRejected = 1, RewardInProgress = 2, PopupNotShown = 3 };
    using Callback = std::function<void(Result)>;

    static inline Engine::Event<> ItemFillStartedEvent;
    /// Gives the client id, and whether the bar reached the target.
    static inline Engine::Event<const std::string&, bool> ItemFillEndedEvent;
    static inline Engine::Event<const std::string&> ItemAtTargetPercent;
    static void SendItemFillStartedEvent() { ItemFillStartedEvent.Raise(); }
    static void SendItemFillEndedEvent(const std::string& clientID, bool unlocked) {
        ItemFillEndedEvent.Raise(clientID, unlocked);
    }
    static void SendItemAtTargetPercent(const std::string& clientID) { ItemAtTargetPercent.Raise(clientID); }

    /// Shows the bar for the level just completed, counted from 0. The callback, which may be empty, gets the result;
    /// it is not called when a bar is already open.
    void TryDoUnlockFlow(int levelForOverride, Callback callback) const;
    bool IsEnabled() const;

    float GetRewardProgressFromClientID(const std::string& clientID) const;
    void SetNewProgressForClientID(const std::string& clientID, float progress) const;
    bool HasProgressedEnoughToUnlock(const std::string& clientID) const;
    void UserSkippedReward(const std::string& clientID) const { SetNewProgressForClientID(clientID, 0); }
    /// The override for that level when it has one of 0 or more, else the default.
    int GetRewardIncreaseForLevel(int levelCompletionIndex) const;
    int GetDefaultReward() const;
};

/// The bar inside the pop-up, and its timed fill.
class ProgressRewardItem final : public BaseBehaviour {
public:
    static constexpr std::string_view UNLOCKED_ANIM = "Unlocked";
    static constexpr std::string_view STILL_LOCKED_ANIM = "StillLocked";
    static constexpr float LERP_WAIT = 0.5f;
    static constexpr float HAPTICS_EVERY_X_SECONDS = 0.1f;

    static void Describe(Engine::Fields<ProgressRewardItem>& fields);

    /// False when there is no cosmetic left to earn.
    bool Config(int levelForOverride, const Engine::Ref<PopUpProgressReward>& popUp);
    void UpdateDisplay(float newPercentage);
    const CosmeticRef& Cosmetic() const { return m_cosmeticData; }

private:
    void GetUnlockData();
    Engine::Routine IncreasePercentageCoroutine();
    void FinishFill();

    Engine::Ref<Engine::Image> m_displayImage;
    Engine::Ref<Engine::Image> m_fillImageDisplay;
    Engine::Ref<Engine::Image> m_fillImageBar;
    Engine::Ref<Engine::Text> m_progressDisplayText;
    Engine::Ref<UIAnimator> m_uiAnimator;
    std::string m_percentageFormat = "{0}%";
    Engine::Ref<PopUpProgressReward> m_progressRewardPopup;
    CosmeticRef m_cosmeticData;
    float m_currentProgress = 0;
    int m_levelForOverride = 0;
};

/// The pop-up that fills the bar and, when it is full, offers the cosmetic. It pays, reports and calls back once,
/// also when a video ends after the pop-up has gone.
class PopUpProgressReward final : public PopUpBase {
public:
    static constexpr std::string_view PREFAB_NAME = "Prefabs/Popups/PopUpProgressReward";
    static constexpr float CONTINUE_DELAY = 2.0f;

    static void Describe(Engine::Fields<PopUpProgressReward>& fields);

    static bool IsShowing() { return *s_isShowing; }

    void Config(int levelForOverride, ProgressRewardManager::Callback callback);
    void ProgressFlowComplete(bool hasUnlocked);
    void OnRewardVideoClicked();
    void OnNoThanksPressed();
    void SetUnlockID(const std::string& unlockClientID);

private:
    /// What the pop-up owes the player and its caller. A video's result may reach it after the pop-up has gone.
    struct Flow;
    using Result = ProgressRewardManager::Result;

    void OnDestroy() override;

    Engine::Routine StillLockedFlow();
    Engine::Routine UnlockedFlow();
    static void AwardCosmetic(const std::shared_ptr<Flow>& flow, bool rewardAd);
    void HideButtonsMoveForwardInFlow();
    void CloseAndTryCallback(Result result);

    static inline Engine::RunStatic<bool> s_isShowing;

    Engine::Ref<ProgressRewardItem> m_progressRewardItem;
    Engine::Ref<Engine::SceneObject> m_rewardedVideoButton;
    Engine::Ref<Engine::SceneObject> m_noThanksButton;
    float m_rewardAdSuccessCloseDelayInSeconds = 1;
    Engine::Ref<Engine::Image> m_iconImage;
    Engine::RoutineHandle m_missOutCoroutine;
    std::shared_ptr<Flow> m_flow;
};

} // namespace LmGameplay
