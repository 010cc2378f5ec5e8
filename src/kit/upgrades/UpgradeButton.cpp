/*
 * Runs one upgrade's button in the shop: it shows level, value and cost, sells the next level for
 * coins and at times offers it for a video instead. UpdateUI refreshes the cached cost and then
 * the labels, the hint arrow and the button's state, so it has to follow each change of level.
 * m_costType decides what a press does: MONEY leads to CoinPurchase, VIDEO to a reward ad.
 * Counters saved per upgrade type, for visits when it was affordable or not, decide when the hint
 * and the video offer appear.
 */
#include "kit/upgrades/UpgradeButton.h"

#include "core/facade/Lumora.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/UIAnimator.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameplayEvents.h"
#include "kit/economy/SimpleBank.h"
#include "kit/progress/BucketGameplaySubmodule.h"
#include "kit/upgrades/UpgradeManager.h"

namespace LmGameplay {
namespace {

const Engine::Registration<UpgradeButton> UPGRADE_BUTTON("LmGameplay.UpgradeButton");

// Dereferences the instance unchecked, so the manager must exist before a button uses it.
UpgradeManager& Registry() {
    return *UpgradeManager::Instance();
}

} // namespace

void UpgradeButton::Describe(Engine::Fields<UpgradeButton>& fields) {
    fields.Add("levelString", &UpgradeButton::m_levelString)
        .Add("level", &UpgradeButton::m_level)
        .Add("name", &UpgradeButton::m_name)
        .Add("value", &UpgradeButton::m_value)
        .Add("cost", &UpgradeButton::m_cost)
        .Add("button", &UpgradeButton::m_button)
        .Add("type", &UpgradeButton::m_type)
        .Add("FTUEUpgradeArrow", &UpgradeButton::m_FTUEUpgradeArrow)
        .Add("uiBlocker", &UpgradeButton::m_uiBlocker)
        .Add("uiAnimator", &UpgradeButton::m_uiAnimator)
        .Add("onPressVFX", &UpgradeButton::m_onPressVFX)
        .Add("costValueFormat", &UpgradeButton::m_costValueFormat)
        .Operation("OnPressed", &UpgradeButton::OnPressed);
}

// Both subscriptions name this object and are undone in OnDestroy, so no event reaches a destroyed
// button.
void UpgradeButton::OnCreate() {
    SimpleBank::MoneyValueChanged.Subscribe(this, &UpgradeButton::HandleMoneyChanged);
    GameplayEvents::GameStarted.Subscribe(this, &UpgradeButton::HandleGameStarted);
}

void UpgradeButton::OnDestroy() {
    SimpleBank::MoneyValueChanged.UnsubscribeAll(this);
    GameplayEvents::GameStarted.UnsubscribeAll(this);
    BaseBehaviour::OnDestroy();
}

void UpgradeButton::OnStart() {
    // OnEnable skips its refresh until this is set, which leaves the first UpdateUI to the end of
    // this method, after the level text has been localised.
    m_started = true;
    if (m_name) {
        m_name->SetText(Registry().GetName(m_type));
    }
    // A negative order leaves the button where the scene put it.
    if (const int order = Registry().Data(m_type).GetOrder(); order >= 0) {
        Object().SetSiblingIndex(order);
    }
    if (Registry().Localised()) {
        // Overwrites the key with its translation, so this may run just once per button.
        m_levelString = Lumora::GetLocalisedText(m_levelString);
    }
    if (CanAffordCost()) {
        Lumora::IncrementAndSetInt(KitKeys::UPGRADE_AFFORD_COST, m_type);
    }
    if (!Registry().Data(m_type).Cost().videoRewardAdLocation.empty()) {
        TrySetUpVideoReward();
    }
    UpdateUI();
}

void UpgradeButton::OnEnable() {
    if (m_started) {
        UpdateUI();
    }
}

bool UpgradeButton::IsAtLevelCap() const {
    return Registry().IsAtLevelCap(m_type);
}

bool UpgradeButton::CanAffordCost() const {
    return SimpleBank::Instance()->CanAfford(m_upgradeCost);
}

void UpgradeButton::Play(std::string_view state) const {
    if (m_uiAnimator) {
        m_uiAnimator->PlayAnimation(state);
    }
}

// Counts this start as affordable or not and may turn the button into a video offer. Too few plays
// this boot, or the level cap, leave the counter untouched.
void UpgradeButton::TrySetUpVideoReward() {
    const UpgradeCost& cost = Registry().Data(m_type).Cost();
    if (Vovaduva::Core()->GetUseStats()->GetNumberOfPlaysThisBoot() < cost.gamesPlayedThisBootBeforeAdsOffered ||
        IsAtLevelCap()) {
        return;
    }
    // CanAffordCost reads the cached cost, so it is refreshed first.
    m_upgradeCost = Registry().GetCost(m_type);
    if (CanAffordCost()) {
        Lumora::SetInt(KitKeys::UPGRADE_UNAFFORD_COST, 0, m_type);
        return;
    }
    const int unaffordable = Lumora::IncrementAndSetInt(KitKeys::UPGRADE_UNAFFORD_COST, m_type);
    const int target = cost.numberOfUpgradesUnaffordableBeforeFreeOffer;
    // With a target of 3, the third start in a row that finds the upgrade too dear offers the
    // video. A negative target turns this offer off.
    if (target >= 0 && unaffordable >= target) {
        OfferVideo();
    }
}

void UpgradeButton::OfferVideo() {
    Play(ANIM_VIDEOREWARD);
    // While the type is VIDEO, UpdateUI leaves the button's state and animation alone below the
    // cap, so the offer stays pressable without the coins.
    m_costType = CostType::VIDEO;
    if (m_button) {
        m_button->SetInteractable(true);
    }
    Lumora::IncreaseRewardAdOfferedCount();
}

void UpgradeButton::HandleGameStarted() {
    // An ignored offer loses its count here and must build up again, unless the settings let it
    // persist.
    if (!Registry().Data(m_type).Cost().adPersistsWhenIgnored && m_costType == CostType::VIDEO) {
        Lumora::SetInt(KitKeys::UPGRADE_UNAFFORD_COST, 0, m_type);
    }
}

void UpgradeButton::UpdateUI() {
    const UpgradeManager& registry = Registry();
    m_upgradeCost = registry.GetCost(m_type);
    const bool affordable = CanAffordCost();
    if (m_cost) {
        m_cost->SetText(registry.GetCostFormatted(m_type, -1, m_costValueFormat.empty() ? "#,##0" : m_costValueFormat));
    }
    if (m_value) {
        m_value->SetText(registry.GetValueFormatted(m_type));
    }
    if (m_level) {
        // Levels are stored from 0 and shown from 1, so level 0 reads as 1.
        m_level->SetText(TextFormat::Format(m_levelString, std::to_string(registry.GetLevel(m_type) + 1)));
    }
    UpdateHint(affordable);
    if (IsAtLevelCap()) {
        SetMaxLevelVisual();
    } else if (m_costType == CostType::MONEY) {
        if (m_button) {
            m_button->SetInteractable(affordable);
        }
        Play(affordable ? ANIM_DEFAULT : ANIM_DISABLED);
    }
}

// Below the threshold, or with -1, the arrow shows just for an affordable upgrade that was never
// bought with coins. From the threshold on it shows whenever the upgrade is affordable for coins;
// while a video is on offer, an affordable upgrade leaves the arrow as it was.
void UpgradeButton::UpdateHint(bool affordable) {
    if (!m_FTUEUpgradeArrow) {
        return;
    }
    if (IsAtLevelCap()) {
        EnableUpgradeHint(false);
        return;
    }
    const int count = Lumora::GetInt(KitKeys::UPGRADE_AFFORD_COST, 0, m_type);
    const int threshold = Registry().Data(m_type).Cost().attemptsWhilstAvailableBeforeUpgradeHint;
    if (threshold == -1 || count < threshold) {
        EnableUpgradeHint(affordable && !Lumora::GetBool(KitKeys::UPGRADE_PURCHASED, false, m_type));
    } else if (!affordable) {
        EnableUpgradeHint(false);
    } else if (m_costType == CostType::MONEY) {
        EnableUpgradeHint(true);
    }
}

// Expects the arrow to be set, which UpdateHint has checked.
void UpgradeButton::EnableUpgradeHint(bool enable) {
    // This hint must be recorded before AreAllHintsActive is asked below, or the blocker would
    // follow the old state.
    Registry().SetUpgradeHintActive(m_type, enable);
    m_FTUEUpgradeArrow->SetActive(enable);
    if (m_uiBlocker && Registry().Data(m_type).Cost().forceUpgradeOnHint) {
        m_uiBlocker->SetActive(Registry().AreAllHintsActive());
    }
}

void UpgradeButton::SetMaxLevelVisual() {
    const std::string max = Lumora::GetLocalisedText("UpgradeButtons.Max");
    if (m_level) {
        m_level->SetText(max);
    }
    if (m_cost) {
        m_cost->SetText(max);
    }
    if (m_button) {
        m_button->SetInteractable(false);
    }
    Play(ANIM_MAX);
}

void UpgradeButton::SetToDefaultState() {
    Play(CanAffordCost() ? ANIM_DEFAULT : ANIM_DISABLED);
}

void UpgradeButton::OnPressed() {
    if (IsAtLevelCap()) {
        SetMaxLevelVisual();
        return;
    }
    if (m_costType == CostType::VIDEO) {
        // The ad may end after the button is gone. The reference then tests false, and the copied
        // type still lets the static GrantVideoUpgrade give the reward.
        const Engine::Ref<UpgradeButton> self = this;
        const std::string type = m_type;
        const auto success = [self, type] {
            if (self) {
                self->OnVideoSuccess();
            } else {
                GrantVideoUpgrade(type);
            }
        };
        // The last callback just refreshes the display; the cost type stays VIDEO, so the offer
        // remains open.
        Lumora::ShowRewardAd(Registry().Data(m_type).Cost().videoRewardAdLocation, success,
                             Engine::Bind(this, [this] { UpdateUI(); }));
        return;
    }
    CoinPurchase();
}

void UpgradeButton::CoinPurchase() {
    // A refused purchase changes neither level nor counters.
    if (!SimpleBank::Instance()->Purchase(m_upgradeCost)) {
        if (m_button) {
            m_button->SetInteractable(false);
        }
        return;
    }
    Lumora::PlayOneShotSFX(Lumora::Sounds().UpgradeButton, 1, AudioManager::CHANNEL_SFX, 1);
    // The counters and the purchased flag are written before UpdateUI, because UpdateHint reads
    // the affordable count and the flag to decide on the arrow.
    Lumora::SetInt(KitKeys::UPGRADE_AFFORD_COST, 0, m_type);
    SpawnPressVFX();
    // Upgrading comes before UpdateUI so that the cost fetched there is the next level's, which
    // the checks below then use.
    Registry().Upgrade(m_type, false);
    Lumora::SetInt(KitKeys::UPGRADE_UNAFFORD_COST, 0, m_type);
    Lumora::SetBool(KitKeys::UPGRADE_PURCHASED, true, m_type);
    UpdateUI();
    if (IsAtLevelCap()) {
        SetMaxLevelVisual();
        return;
    }
    SetToDefaultState();
    const UpgradeCost& cost = Registry().Data(m_type).Cost();
    // The conditions run from left to right, so the chance is drawn only when the next level is
    // too dear and the setting allows an offer. OfferVideo comes last, to replace the state set
    // just above.
    if (!CanAffordCost() && Registry().Data(m_type).GetFreeUpgradeAfterUpgrading() && RandomVideoRewardChance() &&
        !cost.videoRewardAdLocation.empty()) {
        OfferVideo();
    }
}

// A chance of 0 never passes, since the lowest draw is 0 and the comparison is strict.
bool UpgradeButton::RandomVideoRewardChance() const {
    return Engine::Random::Range(0, UpgradeManager::MAX_CHANCE_FREE_UPGRADE) <
           Registry().Data(m_type).Cost().freeUpgradeAfterUpgradingChance;
}

// Static, so that it works without a button. The count is cleared even at the cap, where it
// returns false and upgrades nothing.
bool UpgradeButton::GrantVideoUpgrade(const std::string& type) {
    Lumora::SetInt(KitKeys::UPGRADE_UNAFFORD_COST, 0, type);
    if (Registry().IsAtLevelCap(type)) {
        return false;
    }
    Registry().Upgrade(type, true);
    return true;
}

void UpgradeButton::OnVideoSuccess() {
    const bool granted = GrantVideoUpgrade(m_type);
    // Back to MONEY before UpdateUI, or that would skip the branch that sets the button by the
    // coins in the bank.
    m_costType = CostType::MONEY;
    if (granted) {
        SpawnPressVFX();
    }
    UpdateUI();
    // At the cap UpdateUI has already shown the maximum, which the default state would overwrite.
    if (!IsAtLevelCap()) {
        SetToDefaultState();
    }
}

void UpgradeButton::SpawnPressVFX() {
    if (!m_onPressVFX) {
        return;
    }
    const Engine::Ref<Engine::SceneObject> effect = m_onPressVFX->Instantiate(&Object());
    effect->SetActive(true);
    // The wait runs as a routine of this button, so the press itself returns at once.
    StartRoutine(RemoveAfter(effect, VFX_PRESS_SPAWN_TIME));
}

// Takes the reference by value, because the coroutine outlives the call that starts it and a
// reference to the caller's local would dangle.
Engine::Routine UpgradeButton::RemoveAfter(Engine::Ref<Engine::SceneObject> effect, float seconds) {
    co_await Engine::Seconds(seconds);
    // The effect may have been destroyed during the wait.
    if (effect) {
        effect->Destroy();
    }
}

} // namespace LmGameplay
