/*
 * Runs the prize box from earning keys to paying out. Levels add to a saved key count, and
 * TryDoUnlockFlow opens the popup with its prizes once there are enough. A pressed chest asks the
 * popup for its value, starts its animation and then calls OpenBox, which spends a key and, when
 * none is left, offers a video or closes. Winnings stay in the popup until
 * OnClosePrizePopUpPressed pays them and moves the saved counters on. PopUpPrizeBox::Config must
 * come before any press, because it creates the chests and keys that the other methods index.
 */
#include "kit/rewards/PrizeBox.h"

#include "analytics/named/Events.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/ui/UIAnimator.h"
#include "engine/base/Math.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/economy/SimpleBank.h"
#include "kit/progress/BucketGameplaySubmodule.h"
#include "records/settings/GameplaySettings.h"

namespace LmGameplay {
namespace {

constexpr std::string_view CONTEXT = "prize_box";
constexpr std::string_view ANIM_IDLE_SHAKE = "PrizeChestCell-IdleShake";
constexpr std::string_view ANIM_DEFAULT = "PrizeChestCell-Default";
constexpr std::string_view ANIM_CHEST_OPEN = "PrizeChestCell-ChestOpen";
constexpr std::string_view ANIM_TOP_PRIZE_OPEN = "PrizeChestCell-TopPrizeOpen";
constexpr std::string_view ANIM_KEY_AWARDED = "PrizeChest-KeyAwarded";
constexpr std::string_view ANIM_KEY_LOCKED = "PrizeChest-KeyLocked";
constexpr std::string_view ANIM_KEY_UNLOCKED = "PrizeChest-KeyUnlocked";

const Engine::Registration<PrizeManager> PRIZE_MANAGER("LmGameplay.PrizeManager");
const Engine::Registration<PrizeBoxCell> PRIZE_BOX_CELL("LmGameplay.PrizeBoxCell");
const Engine::Registration<PrizeBoxKeyCell> PRIZE_BOX_KEY_CELL("LmGameplay.PrizeBoxKeyCell");
const Engine::Registration<PopUpPrizeBox> POP_UP_PRIZE_BOX("LmGameplay.PopUpPrizeBox");
const Engine::Registration<PopUpCosmeticUnlock> POP_UP_COSMETIC_UNLOCK("LmGameplay.PopUpCosmeticUnlock");

// Null when either level of settings is missing. Callers test for that and fall back on a disabled
// box, a prize of 0 or a scale of 1.
std::shared_ptr<GameSettings::PrizeBoxSettings> Settings() {
    const auto gameplay = Lumora::GetGameSettings()->gameplaySettings;
    return gameplay ? gameplay->prizeBoxSettings : nullptr;
}

/// The index into a list of `size` whose last `repeat` entries repeat past its end; -1 for an empty list. A repeat
/// count below 1 repeats the last entry alone.
int Wrapped(int index, std::size_t size, int repeat) {
    if (size == 0) {
        return -1;
    }
    const int last = static_cast<int>(size) - 1;
    if (index > last) {
        // Steps back by whole repeats until the index is inside the list. With 5 entries and a
        // repeat of 2, index 5 becomes 3, 6 becomes 4 and 7 becomes 3 again. The lower bound of 1
        // also prevents a division by zero.
        const int step = std::max(repeat, 1);
        index -= ((index - last + step - 1) / step) * step;
    }
    // Catches negative indexes, and repeats longer than the list: with 2 entries and a repeat of
    // 5, index 2 steps back to -3 and ends at 0.
    return std::clamp(index, 0, last);
}

void PlaySound(const AudioClipReference& clip) {
    Lumora::PlayOneShotSFX(clip, 1, AudioManager::CHANNEL_SFX, 1);
}

/// Plays the state and reports its end; at once when it cannot be played, so that nothing waits for ever.
void PlayThen(const Engine::Ref<UIAnimator>& animator, std::string_view state, const Engine::Action& finished) {
    if (!animator || !animator->PlayAnimation(state, finished)) {
        finished();
    }
}

} // namespace

// Keys and prizes

bool PrizeManager::IsEnabled() const {
    const auto settings = Settings();
    return settings && settings->enabled;
}

bool PrizeManager::WillLevelGiveKey(int level) const {
    const auto settings = Settings();
    // IsEnabled comes first because it is false without settings, and the test for 0 guards the
    // remainder. With giveKeyEveryX at 3, levels 3, 6 and 9 give a key.
    return IsEnabled() && level != 0 && settings->giveKeyEveryX != 0 && level % settings->giveKeyEveryX == 0;
}

bool PrizeManager::TryGiveKey(int level) const {
    if (!WillLevelGiveKey(level)) {
        return false;
    }
    // Nothing records which levels have given their key, so a second call for the same level adds
    // another.
    Lumora::IncrementAndSetInt(KitKeys::PRIZE_BOX_KEYS);
    return true;
}

int PrizeManager::GetKeyCount() const {
    return Lumora::GetInt(KitKeys::PRIZE_BOX_KEYS);
}

std::int64_t PrizeManager::GetWrappedPrize(int index) const {
    const auto settings = Settings();
    if (!settings) {
        return 0;
    }
    const int wrapped = Wrapped(index, settings->prizeOrder.size(), settings->repeatLastXPrizeOrder);
    return wrapped < 0 ? 0 : GetPrizeAmountScaled(settings->prizeOrder[static_cast<std::size_t>(wrapped)]);
}

// The factor is the number of finished visits plus one. With a scalar of 1, a prize of 100 pays
// 100 on the first visit and 300 on the third. The visit count rises only when the box closes, so
// it is the same for all prizes of one box.
std::int64_t PrizeManager::GetPrizeAmountScaled(std::int64_t prizeAmount) const {
    const auto settings = Settings();
    const float scalar = settings ? settings->prizeOrderScalar : 1;
    const auto visits = static_cast<float>(Lumora::GetInt(KitKeys::VISITS_TO_PRIZE_BOX_SCREEN));
    return Engine::RoundToInt<std::int64_t>(scalar * (visits + 1) * static_cast<float>(prizeAmount));
}

PrizeManager::Prizes PrizeManager::GetNextUnlocks() const {
    const int current = Lumora::GetInt(KitKeys::PRIZE_BOX_CURRENT_INDEX);
    Prizes prizes{};
    for (int k = 0; k < NUMBER_OF_PRIZES; ++k) {
        // Starts where the last box stopped, since closing adds the number of opened chests to the
        // saved index. After 3 chests from index 0, the next box shows entries 3 to 11, before
        // wrapping.
        prizes[static_cast<std::size_t>(k)] = GetWrappedPrize(Engine::SaturatingAdd(current, k));
    }
    return prizes;
}

bool PrizeManager::TryDoUnlockFlow(Engine::Action callback) const {
    if (PopUpPrizeBox::IsShowing()) {
        return false;
    }
    // More keys than needed also open the box. They are not taken here but cleared when the box
    // pays out, so a box that never pays leaves them in place.
    if (IsEnabled() && GetKeyCount() >= KEYS_NEEDED_FOR_UNLOCK) {
        const auto popUp = PopUpBase::ShowPopup<PopUpPrizeBox>(PopUpPrizeBox::PREFAB_NAME, std::move(callback));
        if (popUp) {
            popUp->Config(GetNextUnlocks());
            return true;
        }
        return false;
    }
    if (callback) {
        callback();
    }
    return false;
}

// A chest

void PrizeBoxCell::Describe(Engine::Fields<PrizeBoxCell>& fields) {
    fields.Add("anim", &PrizeBoxCell::m_anim)
        .Add("prizeAmount", &PrizeBoxCell::m_prizeAmount)
        .Add("prizeImage", &PrizeBoxCell::m_prizeImage)
        .Operation("OnPress", &PrizeBoxCell::OnPress);
}

void PrizeBoxCell::OnPress() {
    if (m_isOpen || !m_parent || !m_parent->CanOpenMore()) {
        return;
    }
    // Set before anything else, so a second press cannot use up another prize or key.
    m_isOpen = true;
    // This call moves the popup on to its next prize, so it must happen exactly once for each
    // opened chest.
    m_prizeValue = m_parent->GetNextUnlockValue();
    const CosmeticRef cosmetic = m_prizeValue < 0 ? m_parent->GetBestUnlock() : nullptr;
    if (!cosmetic) {
        // With no cosmetic left the top prize is worth nothing, but the chest still opens.
        OpenWithCoins(std::max<std::int64_t>(m_prizeValue, 0));
    } else {
        // Only the ID is noted here. The popup unlocks the cosmetic when it pays out.
        m_parent->SetUnlockID(cosmetic->clientID);
        // The callback holds the popup and not this chest, and tests it because the animation may
        // end after the popup has gone.
        const Engine::Ref<PopUpPrizeBox> parent = m_parent;
        PlayThen(m_anim, ANIM_TOP_PRIZE_OPEN, [parent] {
            if (parent) {
                parent->OpenAnimFinished();
            }
        });
        if (m_prizeImage) {
            m_prizeImage->SetSprite(cosmetic->displayImage);
            m_prizeImage->Object().SetActive(true);
        }
        const auto presenter = PopUpBase::ShowPopup<PopUpCosmeticUnlock>(PopUpCosmeticUnlock::PREFAB_NAME);
        if (presenter) {
            // Closes by itself but does not award, because the prize box already does that when it
            // closes.
            presenter->Config(cosmetic, nullptr, true, false);
        }
        PlaySound(Lumora::Sounds().PrizeBoxTopReward);
    }
    // Comes after the animation is started. If that could not play, OpenAnimFinished has already
    // taken the waiting count from 0 to -1, and OpenBox brings it back to 0, so the popup still
    // counts as resolved.
    m_parent->OpenBox();
}

void PrizeBoxCell::OpenWithCoins(std::int64_t value) {
    // Replaces the -1 that marks a cosmetic when the chest pays coins after all.
    m_prizeValue = value;
    const Engine::Ref<PopUpPrizeBox> parent = m_parent;
    PlayThen(m_anim, ANIM_CHEST_OPEN, [parent] {
        if (parent) {
            parent->OpenAnimFinished();
        }
    });
    if (m_prizeAmount) {
        m_prizeAmount->SetText(std::to_string(value));
    }
    m_parent->AddToPrizeMoney(value);
    PlaySound(Lumora::Sounds().PrizeBoxCoins);
}

void PrizeBoxCell::Wiggle() const {
    if (m_isOpen || !m_anim) {
        return;
    }
    const Engine::Ref<UIAnimator> anim = m_anim;
    // When the shake ends, the callback puts the chest back into its default state.
    anim->PlayAnimation(ANIM_IDLE_SHAKE, [anim] {
        if (anim) {
            anim->PlayAnimation(ANIM_DEFAULT);
        }
    });
}

// A key

void PrizeBoxKeyCell::Describe(Engine::Fields<PrizeBoxKeyCell>& fields) {
    fields.Add("anim", &PrizeBoxKeyCell::m_anim);
}

void PrizeBoxKeyCell::PlayRewardedAnim(Engine::Action callBack) const {
    // The sound and the callback come at the end of the animation, or at once when there is no
    // animator, so a caller can rely on the callback.
    PlayThen(m_anim, ANIM_KEY_AWARDED, [callBack = std::move(callBack)] {
        PlaySound(Lumora::Sounds().PrizeBoxKeyUnlocked);
        if (callBack) {
            callBack();
        }
    });
}

void PrizeBoxKeyCell::PlayLockedAnim() const {
    if (m_anim) {
        m_anim->PlayAnimation(ANIM_KEY_LOCKED);
    }
}

void PrizeBoxKeyCell::PlayUnlockedAnim() const {
    if (m_anim) {
        m_anim->PlayAnimation(ANIM_KEY_UNLOCKED);
    }
}

// The screen

void PopUpPrizeBox::Describe(Engine::Fields<PopUpPrizeBox>& fields) {
    fields.Inherit<PopUpBase>()
        .Add("cell", &PopUpPrizeBox::m_cell)
        .Add("key", &PopUpPrizeBox::m_key)
        .Add("cellGrid", &PopUpPrizeBox::m_cellGrid)
        .Add("keyGrid", &PopUpPrizeBox::m_keyGrid)
        .Add("moreKeys", &PopUpPrizeBox::m_moreKeys)
        .Add("moreKeysAnim", &PopUpPrizeBox::m_moreKeysAnim)
        .Add("closeButton", &PopUpPrizeBox::m_closeButton)
        .Add("bestUnlock", &PopUpPrizeBox::m_bestUnlock)
        .Add("bestFallback", &PopUpPrizeBox::m_bestFallback)
        .Operation("OnClosePrizePopUpPressed", &PopUpPrizeBox::OnClosePrizePopUpPressed)
        .Operation("OnMoreKeysPressed", &PopUpPrizeBox::OnMoreKeysPressed);
}

// Adds to the lists of chests and keys without clearing them, so it is meant to run once for each
// popup.
void PopUpPrizeBox::Config(const PrizeManager::Prizes& unlocks) {
    m_moreKeys->SetActive(false);
    m_closeButton->SetActive(false);
    m_unlocks = unlocks;
    TrySetBestUnlock();
    for (int i = 0; i < NUMBER_OF_CELLS; ++i) {
        const auto cell = m_cell->Instantiate<PrizeBoxCell>(CellParent(i));
        cell->Config(this);
        m_cells.push_back(cell);
    }
    for (int i = 0; i < NUMBER_OF_KEYS; ++i) {
        m_keys.push_back(m_key->Instantiate<PrizeBoxKeyCell>(m_keyGrid));
    }
    *s_isShowing = true;
    // Started last because Idle indexes m_cells, which must be full by then.
    StartRoutine(Idle());
}

Engine::Ref<Engine::SceneObject> PopUpPrizeBox::CellParent(int index) const {
    // A grid made of rows takes the chests row by row; any other takes them all.
    const auto rows = m_cellGrid->Children();
    if (rows.empty()) {
        return m_cellGrid;
    }
    // Rounds up: 9 chests over 3 rows make 3 a row, and over 2 rows make 5 and 4. With 4 rows the
    // size is again 3, and the last row stays empty.
    const std::size_t perRow = (NUMBER_OF_CELLS + rows.size() - 1) / rows.size();
    return rows[std::min(static_cast<std::size_t>(index) / perRow, rows.size() - 1)];
}

Engine::Routine PopUpPrizeBox::Idle() {
    while (true) {
        co_await Engine::Seconds(TIME_BETWEEN_WIGGLES);
        // An opened chest may be picked too. Wiggle then does nothing, and that turn passes
        // without a shake.
        const auto& cell = m_cells[static_cast<std::size_t>(Engine::Random::Range(0, NUMBER_OF_CELLS))];
        if (cell) {
            cell->Wiggle();
        }
    }
}

CosmeticRef PopUpPrizeBox::GetBestUnlock() const {
    return CosmeticManager::Instance()->GetNextUnlock(true);
}

void PopUpPrizeBox::TrySetBestUnlock() const {
    if (!m_bestUnlock) {
        return;
    }
    const CosmeticRef best = GetBestUnlock();
    m_bestUnlock->SetSprite(best ? best->displayImage : m_bestFallback);
}

// The place in the opening order at which this visit's cosmetic turns up, whichever chest is
// pressed. An order entry of 4 means the fifth chest opened. The -1 for no place matches no
// opening, as those count from 0.
int PopUpPrizeBox::GetCosmeticUnlockIndex() const {
    const auto settings = Settings();
    if (!settings) {
        return -1;
    }
    const auto& order = settings->cosmeticUnlockOrder;
    const int index = Wrapped(Lumora::GetInt(KitKeys::VISITS_TO_PRIZE_BOX_SCREEN), order.size(),
                              settings->repeatLastCosmeticUnlockOrder);
    return index < 0 ? -1 : order[static_cast<std::size_t>(index)];
}

std::int64_t PopUpPrizeBox::GetNextUnlockValue() {
    const auto settings = Settings();
    const int i = m_unlockIndex;
    const bool all = CosmeticManager::Instance()->HasUnlockedAllItemsInCosmeticOrder();
    // With forceCosmeticAfterX at 3, three closed visits in a row without a cosmetic make the next
    // visit's first chest give one, if any is left.
    const bool forced =
        settings && Lumora::GetInt(KitKeys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC) >= settings->forceCosmeticAfterX;
    // Counts the cosmetic's chest as well, so the coins listed for that place are passed over and
    // not moved to the next chest.
    ++m_unlockIndex;
    if (!all && !m_forceCosmeticApplied && GetBestUnlock() && (i == GetCosmeticUnlockIndex() || forced)) {
        // `forced` holds for the whole visit, because its counter changes only at closing. The
        // flag keeps the later chests from giving a cosmetic too. A win by place needs no flag,
        // since each place comes up once.
        m_forceCosmeticApplied = m_forceCosmeticApplied || forced;
        return -1;
    }
    return m_unlocks[static_cast<std::size_t>(std::clamp(i, 0, NUMBER_OF_CELLS - 1))];
}

void PopUpPrizeBox::AddToPrizeMoney(std::int64_t money) {
    m_prizeMoney = Engine::SaturatingAdd(m_prizeMoney, money);
}

void PopUpPrizeBox::OpenBox() {
    // Counts the chest's running animation. OpenAnimFinished takes it off again, and the routines
    // below wait for the count to reach 0.
    ++m_cellsWaitingToOpenFinish;
    if (m_keyIndex >= 0) {
        // Keys go from the last to the first: index 2, then 1, then 0. An index of -1 means that
        // none is left.
        m_keys[static_cast<std::size_t>(m_keyIndex)]->UseKey();
    }
    --m_keyIndex;
    if (m_keyIndex >= 0) {
        return;
    }
    // The first 3 keys and two refills of 3 open 9 chests, which is the whole grid. After the
    // second refill there is nothing more to offer, so the box closes by itself.
    if (m_numberOfRewardVideosWatched < MAX_REWARD_VIDEOS) {
        // The offer before the last refill may still be counting down, and would show the close
        // button too early.
        m_closeDelay.Stop();
        m_closeButton->SetActive(false);
        m_closeDelay = StartRoutine(OfferMoreKeys(GetNoThanksDelayTime()));
    } else {
        StartRoutine(CloseWhenResolved());
    }
}

float PopUpPrizeBox::GetNoThanksDelayTime() const {
    const auto settings = Settings();
    // In whole seconds: 1500 ms waits 1 s.
    const std::int64_t seconds = settings ? settings->timeBeforeNoThanksAppears / 1000 : 0;
    return static_cast<float>(seconds);
}

Engine::Routine PopUpPrizeBox::OfferMoreKeys(float delay) {
    const auto resolved = [this] { return IsScreenResolved(); };
    co_await Engine::Until(resolved);
    ShowMoreKeysButton();
    // The delay starts once the offer is visible, so time spent on chest animations does not
    // shorten it.
    co_await Engine::Seconds(delay);
    m_closeButton->SetActive(true);
}

Engine::Routine PopUpPrizeBox::CloseWhenResolved() {
    const auto resolved = [this] { return IsScreenResolved(); };
    co_await Engine::Until(resolved);
    co_await Engine::Seconds(CLOSE_DELAY);
    // The player may have closed the box during the wait. The m_paid test in the called method
    // makes this second call harmless.
    OnClosePrizePopUpPressed();
}

void PopUpPrizeBox::ShowMoreKeysButton() const {
    // Counts an offer each time the button appears, whether or not a video is then watched.
    Lumora::IncreaseRewardAdOfferedCount();
    m_moreKeys->SetActive(true);
    if (m_moreKeysAnim) {
        m_moreKeysAnim->PlayAnimation(ANIM_DOUBLEBUTTON_INTRO);
    }
}

void PopUpPrizeBox::OnMoreKeysPressed() {
    const auto settings = Settings();
    Lumora::ShowRewardAd(settings ? settings->adLocation : std::string(), Engine::Bind(this, [this] { OnAdSuccess(); }),
                         Engine::Bind(this, [this] { OnAdFailed(); }));
    // Shown without waiting for either callback, so the box can be closed even if the advert never
    // reports back. A success hides the button again.
    m_closeButton->SetActive(true);
}

void PopUpPrizeBox::OnAdSuccess() {
    // A video may finish after the box has paid. New keys would then open chests whose prizes are
    // never added to the bank.
    if (m_paid || m_numberOfRewardVideosWatched >= MAX_REWARD_VIDEOS) {
        return;
    }
    // Starts at 1 for the first set of keys, so two videos report 3 attempts.
    ++m_attempts;
    ++m_numberOfRewardVideosWatched;
    m_moreKeys->SetActive(false);
    m_closeButton->SetActive(false);
    m_keyIndex = NUMBER_OF_KEYS - 1;
    for (const auto& key : m_keys) {
        key->ShowKey();
    }
}

void PopUpPrizeBox::OnClosePrizePopUpPressed() {
    // The close button and CloseWhenResolved both lead here, and only the first call pays.
    if (std::exchange(m_paid, true)) {
        return;
    }
    Lumora::SetInt(KitKeys::PRIZE_BOX_CURRENT_INDEX,
                   Engine::SaturatingAdd(Lumora::GetInt(KitKeys::PRIZE_BOX_CURRENT_INDEX), m_unlockIndex));
    SimpleBank::Instance()->AddMoney(m_prizeMoney, CONTEXT);
    if (m_clientIDOfUnlock.empty()) {
        // Feeds the forced cosmetic in GetNextUnlockValue. A win sets the count back to 0, so only
        // visits in a row add up.
        Lumora::IncrementAndSetInt(KitKeys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC);
    } else {
        Lumora::SetInt(KitKeys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 0);
        CosmeticManager::Instance()->UnlockItemWithClientID(m_clientIDOfUnlock, true);
    }
    namespace Params = LmAnalytics::Params;
    Vovaduva::Analytics()->SendEvent(LmAnalytics::Events::PRIZE_SCREEN, {{Params::ATTEMPTS, m_attempts},
                                                                         {Params::CURRENCY_EARNED, m_prizeMoney},
                                                                         {Params::COSMETIC_ID, m_clientIDOfUnlock}});
    // Raises the coin scale and moves the cosmetic order on for the next box. This one's prizes
    // were fixed in Config.
    Lumora::IncrementAndSetInt(KitKeys::VISITS_TO_PRIZE_BOX_SCREEN);
    // Clears the whole count, so keys beyond the 3 needed do not carry over.
    Lumora::SetInt(KitKeys::PRIZE_BOX_KEYS, 0);
    Close();
}

void PopUpPrizeBox::OnDestroy() {
    // Raised while IsShowing is still true, so a listener that calls TryDoUnlockFlow from here
    // gets false.
    SendPopUpClosed(!m_clientIDOfUnlock.empty(), m_prizeMoney);
    *s_isShowing = false;
    PopUpBase::OnDestroy();
    // Ends the endless Idle loop and any offer or closing routine still waiting.
    StopAllRoutines();
}

// The cosmetic won

void PopUpCosmeticUnlock::Describe(Engine::Fields<PopUpCosmeticUnlock>& fields) {
    fields.Inherit<PopUpBase>()
        .Add("displayImage", &PopUpCosmeticUnlock::m_displayImage)
        .Add("displayName", &PopUpCosmeticUnlock::m_displayName)
        .Operation("OnCloseButtonPressed", &PopUpCosmeticUnlock::OnCloseButtonPressed);
}

// Without `unlockData` the image and name stay as the template has them, and nothing is awarded.
void PopUpCosmeticUnlock::Config(CosmeticRef unlockData, Engine::Action closeCallback, bool autoClose,
                                 bool awardOnClose) {
    m_unlockData = std::move(unlockData);
    m_closeCallback = std::move(closeCallback);
    m_autoAwardUnlock = awardOnClose;
    if (m_displayImage && m_unlockData) {
        m_displayImage->SetSprite(m_unlockData->displayImage);
    }
    if (m_displayName && m_unlockData) {
        m_displayName->SetText(Lumora::GetLocalisedText(m_unlockData->localKey));
    }
    if (autoClose) {
        StartRoutine(CloseLater());
    }
}

Engine::Routine PopUpCosmeticUnlock::CloseLater() {
    co_await Engine::Seconds(static_cast<float>(CLOSED_DELAY));
    // The close button may have been pressed during the wait, and the popup must not close twice.
    if (IsClosing()) {
        co_return;
    }
    TryAwardPrize();
    if (m_closeCallback) {
        m_closeCallback();
    }
    Close();
}

void PopUpCosmeticUnlock::OnCloseButtonPressed() {
    if (IsClosing()) {
        return;
    }
    TryAwardPrize();
    Close();
}

void PopUpCosmeticUnlock::TryAwardPrize() {
    // The exchange stands last, so the flag is set only when there is something to award. After
    // that neither way of closing can award it again.
    if (m_autoAwardUnlock && m_unlockData && !std::exchange(m_awarded, true)) {
        CosmeticManager::Instance()->UnlockItemWithClientID(m_unlockData->clientID, true);
    }
}

} // namespace LmGameplay
