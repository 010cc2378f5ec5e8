#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "core/ui/PopUpBase.h"
#include "engine/base/Event.h"
#include "kit/cosmetics/CosmeticManager.h"

#include <array>

class UIAnimator;

namespace LmGameplay {

/// The keys that levels give and the coins behind the chests. Three keys open the prize box.
class PrizeManager final : public MonoSingleton<PrizeManager> {
public:
    static constexpr int NUMBER_OF_PRIZES = 9;
    static constexpr int KEYS_NEEDED_FOR_UNLOCK = 3;

    using Prizes = std::array<std::int64_t, NUMBER_OF_PRIZES>;

    bool IsEnabled() const;
    /// Level 0 never gives one.
    bool WillLevelGiveKey(int level) const;
    bool TryGiveKey(int level) const;
    int GetKeyCount() const;

    /// Past the end of the table its last entries repeat. An empty table gives nothing.
    std::int64_t GetWrappedPrize(int index) const;
    /// Each visit pays more than the one before.
    std::int64_t GetPrizeAmountScaled(std::int64_t prizeAmount) const;
    Prizes GetNextUnlocks() const;

    /// Opens the box when enough keys have been collected; otherwise `callback` runs at once. False, with no callback,
    /// while a box is open.
    bool TryDoUnlockFlow(Engine::Action callback) const;
};

class PopUpPrizeBox;

/// One chest of the prize box.
class PrizeBoxCell final : public BaseBehaviour {
public:
    static void Describe(Engine::Fields<PrizeBoxCell>& fields);

    void Config(const Engine::Ref<PopUpPrizeBox>& parent) { m_parent = parent; }
    void OnPress();
    void Wiggle() const;
    bool IsOpen() const { return m_isOpen; }

private:
    void OpenWithCoins(std::int64_t value);

    Engine::Ref<UIAnimator> m_anim;
    Engine::Ref<Engine::Text> m_prizeAmount;
    Engine::Ref<Engine::Image> m_prizeImage;
    bool m_isOpen = false;
    std::int64_t m_prizeValue = 0;
    Engine::Ref<PopUpPrizeBox> m_parent;
};

/// One key of the prize box.
class PrizeBoxKeyCell final : public BaseBehaviour {
public:
    /// Field: anim.
    static void Describe(Engine::Fields<PrizeBoxKeyCell>& fields);

    void UseKey() const { PlayLockedAnim(); }
    void ShowKey() const { PlayUnlockedAnim(); }
    void PlayRewardedAnim(Engine::Action callBack) const;
    void PlayLockedAnim() const;
    void PlayUnlockedAnim() const;

private:
    Engine::Ref<UIAnimator> m_anim;
};

/// Nine chests and three keys: each key opens a chest of coins or, once a visit, the next cosmetic. When the keys run
/// out, a video may refill them twice. Closing pays once.
class PopUpPrizeBox final : public PopUpBase {
public:
    static constexpr int MAX_REWARD_VIDEOS = 2;
    static constexpr int NUMBER_OF_CELLS = 9;
    static constexpr int NUMBER_OF_KEYS = 3;
    static constexpr float TIME_BETWEEN_WIGGLES = 2.5f;
    static constexpr int MAX_CELLS_CAN_UNLOCK = 9;
    static constexpr float CLOSE_DELAY = 2.0f;
    static constexpr std::string_view PREFAB_NAME = "Prefabs/Popups/PopUpPrizeBox";
    static constexpr std::string_view ANIM_DOUBLEBUTTON_INTRO = "DoubleButton-Intro";

    /// Gives whether a cosmetic was won, and the coins.
    static inline Engine::Event<bool, std::int64_t> PopUpClosed;
    static void SendPopUpClosed(bool cosmeticUnlocked, std::int64_t amountEarned) {
        PopUpClosed.Raise(cosmeticUnlocked, amountEarned);
    }

    static void Describe(Engine::Fields<PopUpPrizeBox>& fields);

    static bool IsShowing() { return *s_isShowing; }

    void Config(const PrizeManager::Prizes& unlocks);
    void OnClosePrizePopUpPressed();
    void OnMoreKeysPressed();

    // For the chests.
    bool CanOpenMore() const { return m_keyIndex >= 0 && m_unlockIndex < MAX_CELLS_CAN_UNLOCK; }
    /// The value of the next chest: coins, or -1 for the cosmetic.
    std::int64_t GetNextUnlockValue();
    void OpenBox();
    void OpenAnimFinished() { --m_cellsWaitingToOpenFinish; }
    void SetUnlockID(const std::string& unlockID) { m_clientIDOfUnlock = unlockID; }
    void AddToPrizeMoney(std::int64_t money);
    CosmeticRef GetBestUnlock() const;

    std::int64_t PrizeMoney() const { return m_prizeMoney; }
    int KeysLeft() const { return m_keyIndex + 1; }

private:
    void OnDestroy() override;
    bool AllowHardBackButtonPress() const override { return false; }

    int GetCosmeticUnlockIndex() const;
    void TrySetBestUnlock() const;
    float GetNoThanksDelayTime() const;
    bool IsScreenResolved() const { return m_cellsWaitingToOpenFinish <= 0; }
    void ShowMoreKeysButton() const;
    void OnAdSuccess();
    void OnAdFailed() const { m_closeButton->SetActive(true); }
    Engine::Routine Idle();
    Engine::Routine OfferMoreKeys(float delay);
    Engine::Routine CloseWhenResolved();
    Engine::Ref<Engine::SceneObject> CellParent(int index) const;

    static inline Engine::RunStatic<bool> s_isShowing;

    Engine::Asset<Engine::Template> m_cell;
    Engine::Asset<Engine::Template> m_key;
    Engine::Ref<Engine::SceneObject> m_cellGrid;
    Engine::Ref<Engine::SceneObject> m_keyGrid;
    Engine::Ref<Engine::SceneObject> m_moreKeys;
    Engine::Ref<UIAnimator> m_moreKeysAnim;
    Engine::Ref<Engine::SceneObject> m_closeButton;
    Engine::Ref<Engine::Image> m_bestUnlock;
    Engine::Asset<Engine::Sprite> m_bestFallback;
    PrizeManager::Prizes m_unlocks{};
    std::vector<Engine::Ref<PrizeBoxCell>> m_cells;
    std::vector<Engine::Ref<PrizeBoxKeyCell>> m_keys;
    int m_unlockIndex = 0;
    int m_keyIndex = NUMBER_OF_KEYS - 1;
    int m_numberOfRewardVideosWatched = 0;
    std::string m_clientIDOfUnlock;
    std::int64_t m_prizeMoney = 0;
    int m_cellsWaitingToOpenFinish = 0;
    int m_attempts = 1;
    Engine::RoutineHandle m_closeDelay;
    bool m_forceCosmeticApplied = false;
    bool m_paid = false;
};

/// Presents a won cosmetic. It can award it on closing, and close itself after a while.
class PopUpCosmeticUnlock final : public PopUpBase {
public:
    static constexpr int CLOSED_DELAY = 2;
    static constexpr std::string_view PREFAB_NAME = "Prefabs/Popups/PopUpCosmeticUnlock";

    static void Describe(Engine::Fields<PopUpCosmeticUnlock>& fields);

    void Config(CosmeticRef unlockData, Engine::Action closeCallback, bool autoClose, bool awardOnClose);
    void OnCloseButtonPressed();

private:
    bool AllowHardBackButtonPress() const override { return false; }
    Engine::Routine CloseLater();
    void TryAwardPrize();

    Engine::Ref<Engine::Image> m_displayImage;
    Engine::Ref<Engine::Text> m_displayName;
    Engine::Action m_closeCallback;
    bool m_autoAwardUnlock = false;
    bool m_awarded = false;
    CosmeticRef m_unlockData;
};

} // namespace LmGameplay
