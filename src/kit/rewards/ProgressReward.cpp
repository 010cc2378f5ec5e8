/*
 * Runs the reward bar after a completed level, from the check that it may open to the one result
 * handed back to the caller. The manager opens the pop-up, whose Config starts the bar's timed
 * fill; the bar saves the new progress, passes the cosmetic's id to the pop-up and reports whether
 * the target was reached. The pop-up then either waits and closes, or offers the cosmetic and ends
 * in an award or a refusal. A shared Flow record holds the id, the callback and the once-only
 * flags, so a video that ends late can still pay. Config creates that record and must run first.
 */
#include "kit/rewards/ProgressReward.h"

#include "analytics/named/Events.h"
#include "analytics/schema/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/ui/UIAnimator.h"
#include "engine/base/Math.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/progress/BucketGameplaySubmodule.h"
#include "kit/tween/CoroutineUtils.h"
#include "records/settings/GameplaySettings.h"

namespace LmGameplay {
namespace {

using Result = ProgressRewardManager::Result;

constexpr std::string_view CONTEXT = "progress_reward";
constexpr int HAPTIC_BURST = 15;

const Engine::Registration<ProgressRewardManager> PROGRESS_REWARD_MANAGER("LmGameplay.ProgressRewardManager");
const Engine::Registration<ProgressRewardItem> PROGRESS_REWARD_ITEM("LmGameplay.ProgressRewardItem");
const Engine::Registration<PopUpProgressReward> POP_UP_PROGRESS_REWARD("LmGameplay.PopUpProgressReward");

/// The block, or null when the settings lack it.
std::shared_ptr<GameSettings::ProgressRewardSettings> Settings() {
    const auto gameplay = Lumora::GetGameSettings()->gameplaySettings;
    return gameplay ? gameplay->progressRewardSettings : nullptr;
}

CosmeticManager& Catalogue() {
    return *CosmeticManager::Instance();
}

// The cast comes before the division so that fractions survive: 500 gives 0.5, where whole-number
// division would give 0.
float Seconds(std::int64_t milliseconds) {
    return static_cast<float>(milliseconds) / 1000;
}

} // namespace

void ProgressRewardManager::TryDoUnlockFlow(int levelForOverride, Callback callback) const {
    // A completed catalogue, a disabled feature, no next cosmetic and a pop-up that could not be
    // made all fall through to the PopupNotShown call at the end.
    if (!Catalogue().HasUnlockedAllItemsInCosmeticOrder()) {
        if (PopUpProgressReward::IsShowing()) {
            return;
        }
        if (IsEnabled() && Catalogue().GetNextUnlock(false)) {
            const auto popUp = PopUpBase::ShowPopup<PopUpProgressReward>(PopUpProgressReward::PREFAB_NAME);
            if (popUp) {
                // The callback is moved only once a pop-up exists, so the fall-through below still
                // holds a usable one. From here the pop-up owes the answer, even when its Config
                // finds nothing to show.
                popUp->Config(levelForOverride, std::move(callback));
                return;
            }
        }
    }
    if (callback) {
        callback(Result::PopupNotShown);
    }
}

bool ProgressRewardManager::IsEnabled() const {
    const auto settings = Settings();
    return settings && settings->isEnabled;
}

float ProgressRewardManager::GetRewardProgressFromClientID(const std::string& clientID) const {
    return Lumora::GetFloat(KitKeys::PROGRESS_REWARD_CURRENT_PROGRESS, 0, clientID);
}

void ProgressRewardManager::SetNewProgressForClientID(const std::string& clientID, float progress) const {
    Lumora::SetFloat(KitKeys::PROGRESS_REWARD_CURRENT_PROGRESS, progress, clientID);
}

// Reads the saved value, not the bar on screen, so new progress must be saved before this is
// asked.
bool ProgressRewardManager::HasProgressedEnoughToUnlock(const std::string& clientID) const {
    return GetRewardProgressFromClientID(clientID) >= TARGET_PERCENT;
}

int ProgressRewardManager::GetRewardIncreaseForLevel(int levelCompletionIndex) const {
    const auto settings = Settings();
    if (settings && levelCompletionIndex >= 0) {
        const auto& overrides = settings->progressTowardsRewardOverride;
        const auto index = static_cast<std::size_t>(levelCompletionIndex);
        // A negative entry means "use the default", while 0 is a real override that adds nothing.
        // With overrides 10, -1, 40, level 0 gains 10, level 1 the default, level 2 gains 40, and
        // level 3 is past the end and gets the default.
        if (index < overrides.size() && overrides[index] >= 0) {
            return overrides[index];
        }
    }
    return GetDefaultReward();
}

int ProgressRewardManager::GetDefaultReward() const {
    const auto settings = Settings();
    return settings ? settings->progressTowardsRewardDefault : 0;
}

// The bar

void ProgressRewardItem::Describe(Engine::Fields<ProgressRewardItem>& fields) {
    fields.Add("displayImage", &ProgressRewardItem::m_displayImage)
        .Add("fillImageDisplay", &ProgressRewardItem::m_fillImageDisplay)
        .Add("fillImageBar", &ProgressRewardItem::m_fillImageBar)
        .Add("progressDisplayText", &ProgressRewardItem::m_progressDisplayText)
        .Add("uiAnimator", &ProgressRewardItem::m_uiAnimator)
        .Add("percentageFormat", &ProgressRewardItem::m_percentageFormat);
}

void ProgressRewardItem::GetUnlockData() {
    // Null is an ordinary result here: nothing is left to earn, the progress is 0 and Config
    // returns false.
    m_cosmeticData = Catalogue().GetNextUnlock(false);
    m_currentProgress =
        m_cosmeticData ? ProgressRewardManager::Instance()->GetRewardProgressFromClientID(m_cosmeticData->clientID) : 0;
}

bool ProgressRewardItem::Config(int levelForOverride, const Engine::Ref<PopUpProgressReward>& popUp) {
    m_progressRewardPopup = popUp;
    m_levelForOverride = levelForOverride;
    GetUnlockData();
    if (m_cosmeticData && m_currentProgress >= ProgressRewardManager::TARGET_PERCENT) {
        // A win that was never taken: that cosmetic is passed over, and the bar moves on to the next.
        Catalogue().SkipItemWithClientID(m_cosmeticData->clientID);
        // Clears the saved 100. If the catalogue offers this cosmetic again, even in the very next
        // lookup, its bar starts from empty instead of counting as full.
        ProgressRewardManager::Instance()->UserSkippedReward(m_cosmeticData->clientID);
        GetUnlockData();
    }
    if (!m_cosmeticData) {
        return false;
    }
    if (m_displayImage) {
        m_displayImage->SetSprite(m_cosmeticData->displayImage);
    }
    // Shows the saved progress first, so the player sees the old value during the short wait
    // before the fill begins. The null check above also guards FinishFill, which reads the
    // cosmetic without a check of its own.
    UpdateDisplay(m_currentProgress);
    StartRoutine(IncreasePercentageCoroutine());
    return true;
}

void ProgressRewardItem::UpdateDisplay(float newPercentage) {
    if (m_progressDisplayText) {
        // Only the text is rounded. At 99.6 it already reads 100 while the fill is still on its
        // way.
        m_progressDisplayText->SetText(TextFormat::Format(m_percentageFormat, Engine::RoundToInt(newPercentage)));
    }
    if (m_fillImageBar) {
        m_fillImageBar->SetFillAmount(newPercentage / ProgressRewardManager::TARGET_PERCENT);
    }
    if (m_fillImageDisplay) {
        // This image runs opposite to the bar: at 25 the bar is filled to 0.25 and this one to
        // 0.75, so it empties as progress grows.
        m_fillImageDisplay->SetFillAmount(1 - newPercentage / ProgressRewardManager::TARGET_PERCENT);
    }
}

Engine::Routine ProgressRewardItem::IncreasePercentageCoroutine() {
    co_await Engine::Seconds(LERP_WAIT);
    ProgressRewardManager::SendItemFillStartedEvent();
    const auto settings = Settings();
    const float duration = settings ? Seconds(settings->fillLerpTime) : 0;
    const float start = m_currentProgress;
    // The cap keeps saved progress within 100, and the surplus is not carried to the next
    // cosmetic: 30 plus 25 gives 55, but 90 plus 25 gives 100.
    const float target = std::min(
        start + static_cast<float>(ProgressRewardManager::Instance()->GetRewardIncreaseForLevel(m_levelForOverride)),
        ProgressRewardManager::TARGET_PERCENT);
    float timer = 0;
    float nextTick = HAPTICS_EVERY_X_SECONDS;
    // Without a fill time the bar stands at its target at once.
    m_currentProgress = duration > 0 ? start : target;
    UpdateDisplay(m_currentProgress);
    while (timer < duration) {
        co_await Engine::NextFrame();
        timer += Engine::Time::UnscaledDeltaTime();
        m_currentProgress = Engine::Lerp(start, target, timer / duration);
        UpdateDisplay(m_currentProgress);
        // At most one tick is given per frame, and nextTick moves by one interval, not to the
        // current time. If a slow frame takes the timer to 0.25, one tick fires now, the mark
        // moves to 0.2, and the next frame fires the one that is overdue.
        if (timer > nextTick) {
            Lumora::TriggerHaptics(HapticsManager::HapticType::MEDIUM);
            nextTick += HAPTICS_EVERY_X_SECONDS;
        }
    }
    FinishFill();
}

void ProgressRewardItem::FinishFill() {
    const auto manager = ProgressRewardManager::Instance();
    const std::string& clientID = m_cosmeticData->clientID;
    // This is the one place where a fill is saved, so a fill cut short leaves the old value in
    // place. It must come before the check below, which reads the saved value back.
    manager->SetNewProgressForClientID(clientID, m_currentProgress);
    const bool unlocked = manager->HasProgressedEnoughToUnlock(clientID);
    ProgressRewardManager::SendItemFillEndedEvent(clientID, unlocked);
    // The id has to be in the Flow before ProgressFlowComplete, because the unlocked path reports
    // and awards by it.
    m_progressRewardPopup->SetUnlockID(clientID);
    if (!unlocked) {
        m_progressRewardPopup->ProgressFlowComplete(false);
        if (m_uiAnimator) {
            m_uiAnimator->PlayAnimation(STILL_LOCKED_ANIM);
        }
        return;
    }
    Lumora::TriggerHapticsBurst(HAPTIC_BURST, HAPTICS_EVERY_X_SECONDS, HapticsManager::HapticType::MEDIUM);
    Lumora::PlayOneShotSFX(Lumora::Sounds().ProgressRewardTargetHit, 1, AudioManager::CHANNEL_SFX, 1);
    // The lambda holds its own reference to the pop-up instead of this bar, and tests it when the
    // animation ends, as the pop-up may be gone by then.
    const Engine::Ref<PopUpProgressReward> popUp = m_progressRewardPopup;
    const auto complete = [popUp] {
        if (popUp) {
            popUp->ProgressFlowComplete(true);
        }
    };
    // With no animator, or when the animation is refused, the step runs at once; otherwise the
    // pop-up would wait for an ending that never comes and offer nothing.
    if (!m_uiAnimator || !m_uiAnimator->PlayAnimation(UNLOCKED_ANIM, complete)) {
        complete();
    }
}

// The pop-up

struct PopUpProgressReward::Flow {
    // The first result wins. The flag is set before the callback runs, so a call made from inside
    // the callback is ignored too.
    void CallBack(Result result) {
        if (!std::exchange(calledBack, true) && callback) {
            callback(result);
        }
    }

    std::string unlockID;
    ProgressRewardManager::Callback callback;
    Engine::Ref<PopUpProgressReward> popUp;
    /// Won or declined: nothing more is paid or taken.
    bool resolved = false;
    // Kept apart from resolved because the two happen at different times: a win is paid at once,
    // but its callback waits for the closing delay.
    bool calledBack = false;
};

void PopUpProgressReward::Describe(Engine::Fields<PopUpProgressReward>& fields) {
    fields.Inherit<PopUpBase>()
        .Add("progressRewardItem", &PopUpProgressReward::m_progressRewardItem)
        .Add("rewardedVideoButton", &PopUpProgressReward::m_rewardedVideoButton)
        .Add("noThanksButton", &PopUpProgressReward::m_noThanksButton)
        .Add("rewardAdSuccessCloseDelayInSeconds", &PopUpProgressReward::m_rewardAdSuccessCloseDelayInSeconds)
        .Add("iconImage", &PopUpProgressReward::m_iconImage)
        .Operation("OnRewardVideoClicked", &PopUpProgressReward::OnRewardVideoClicked)
        .Operation("OnNoThanksPressed", &PopUpProgressReward::OnNoThanksPressed);
}

void PopUpProgressReward::Config(int levelForOverride, ProgressRewardManager::Callback callback) {
    // Each showing gets a fresh record. A video started earlier keeps its own, so its late result
    // cannot touch this one.
    m_flow = std::make_shared<Flow>();
    m_flow->callback = std::move(callback);
    m_flow->popUp = this;
    *s_isShowing = true;
    m_noThanksButton->SetActive(false);
    m_rewardedVideoButton->SetActive(false);
    // Fails when no cosmetic is left, for instance after the bar has passed over the last one. The
    // caller then gets its answer from here, since TryDoUnlockFlow does not call back once Config
    // has been called.
    if (!m_progressRewardItem->Config(levelForOverride, this)) {
        CloseAndTryCallback(Result::PopupNotShown);
        return;
    }
    if (m_iconImage) {
        m_iconImage->SetSprite(m_progressRewardItem->Cosmetic()->displayImage);
    }
}

void PopUpProgressReward::OnDestroy() {
    *s_isShowing = false;
    PopUpBase::OnDestroy();
}

void PopUpProgressReward::SetUnlockID(const std::string& unlockClientID) {
    m_flow->unlockID = unlockClientID;
}

void PopUpProgressReward::ProgressFlowComplete(bool hasUnlocked) {
    if (hasUnlocked) {
        // Only this routine's handle is kept, because an award can arrive while it is still
        // waiting and must be able to stop it.
        m_missOutCoroutine = StartRoutine(UnlockedFlow());
    } else {
        StartRoutine(StillLockedFlow());
    }
}

Engine::Routine PopUpProgressReward::StillLockedFlow() {
    const auto settings = Settings();
    // A time of 0 counts as not set and gives the 2 second default; 3500 gives 3.5 seconds.
    const float wait = settings && settings->stillLockedContinueTime != 0 ? Seconds(settings->stillLockedContinueTime)
                                                                          : CONTINUE_DELAY;
    co_await Engine::Seconds(wait);
    CloseAndTryCallback(Result::RewardInProgress);
}

Engine::Routine PopUpProgressReward::UnlockedFlow() {
    m_rewardedVideoButton->SetActive(true);
    Lumora::IncreaseRewardAdOfferedCount();
    ProgressRewardManager::SendItemAtTargetPercent(m_flow->unlockID);
    const auto settings = Settings();
    if (settings && settings->useRewardAd) {
        // The video button is already usable during this wait; the way to decline appears only
        // after it.
        co_await Engine::Seconds(Seconds(settings->timeBeforeNoThanksShown));
        m_noThanksButton->SetActive(true);
        co_return;
    }
    // Without the video option, or without settings, the cosmetic is given free through the same
    // award path, so the once-only rule holds there as well.
    m_rewardedVideoButton->SetActive(false);
    AwardCosmetic(m_flow, false);
}

void PopUpProgressReward::OnRewardVideoClicked() {
    if (m_flow->resolved) {
        return;
    }
    const auto settings = Settings();
    // The lambda captures the record, not the pop-up, which keeps the id and callback alive if the
    // pop-up closes first. The click itself resolves nothing: whichever of the award and the
    // refusal comes first does.
    const std::shared_ptr<Flow> flow = m_flow;
    Lumora::ShowRewardAd(settings ? settings->adLocation : std::string(), [flow] { AwardCosmetic(flow, true); });
}

void PopUpProgressReward::AwardCosmetic(const std::shared_ptr<Flow>& flow, bool rewardAd) {
    if (std::exchange(flow->resolved, true)) {
        return;
    }
    namespace Params = LmAnalytics::Params;
    if (!flow->unlockID.empty()) {
        Catalogue().UnlockItemWithClientID(flow->unlockID, true);
        Vovaduva::Analytics()->SendEvent(LmAnalytics::Events::PROGRESS_REWARD,
                                         {{Params::COSMETIC_ID, flow->unlockID}, {Params::REWARD_USED, rewardAd}});
    }
    // The amount tells the outcomes apart: 1 for an award here, 0 for a refusal in
    // OnNoThanksPressed.
    Vovaduva::Analytics()->AddEvent(LmAnalytics::GameItemSchema(flow->unlockID, 1, CONTEXT));
    // A living pop-up shows the win for a moment and calls back when it closes. With none left
    // there is nothing to wait for, so the caller is told at once.
    if (flow->popUp) {
        flow->popUp->HideButtonsMoveForwardInFlow();
    } else {
        flow->CallBack(Result::AdRewardShown);
    }
}

void PopUpProgressReward::HideButtonsMoveForwardInFlow() {
    // Stopped first, or a win during the wait in UnlockedFlow would be followed by the no-thanks
    // button appearing again.
    m_missOutCoroutine.Stop();
    for (const auto& button : Object().GetComponentsInChildren<Engine::Button>(Engine::Search::INCLUDE_INACTIVE)) {
        button->SetInteractable(false);
        button->Object().SetActive(false);
    }
    StartRoutine(CoroutineUtils::Delay(m_rewardAdSuccessCloseDelayInSeconds,
                                       Engine::Bind(this, [this] { CloseAndTryCallback(Result::AdRewardShown); })));
}

void PopUpProgressReward::OnNoThanksPressed() {
    // Shares its flag with AwardCosmetic, so a refused cosmetic cannot be paid by a later video
    // result, and a won one cannot be skipped or have its progress cleared.
    if (std::exchange(m_flow->resolved, true)) {
        return;
    }
    Vovaduva::Analytics()->AddEvent(LmAnalytics::GameItemSchema(m_flow->unlockID, 0, CONTEXT));
    Catalogue().SkipItemWithClientID(m_flow->unlockID);
    ProgressRewardManager::Instance()->UserSkippedReward(m_flow->unlockID);
    CloseAndTryCallback(Result::RewardRejected);
}

void PopUpProgressReward::CloseAndTryCallback(Result result) {
    // The callback runs while the pop-up still counts as showing, since that flag is cleared in
    // OnDestroy. With cosmetics still to unlock, a TryDoUnlockFlow made directly from the callback
    // returns without opening anything.
    m_flow->CallBack(result);
    Close();
}

} // namespace LmGameplay
