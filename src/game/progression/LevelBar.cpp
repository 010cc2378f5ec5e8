/*
 * Animates an award of experience and then grants it. OnCreate shows the present progress; GiveXP
 * stores the award and starts a routine that waits, runs FillBar and ends in Finish, which calls
 * AwardXp. Until then XPManager still holds the old total, and FillBar relies on that for its
 * starting point.
 */
#include "game/progression/LevelBar.h"

#include "core/facade/Lumora.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/XPManager.h"

namespace {

const Engine::Registration<LevelBar> LEVEL_BAR("LevelBar");

constexpr int HAPTIC_PULSES = 30;
constexpr float HAPTIC_GAP = 0.1f;

} // namespace

void ShowLevelProgress(Engine::Text& currentLevel, Engine::Text& nextLevel, Engine::Image& barFill) {
    const int level = XPManager::GetXPLevel();
    currentLevel.SetText(std::to_string(level));
    // The saturating sum repeats the level at the top of the int range instead of overflowing.
    nextLevel.SetText(std::to_string(Engine::SaturatingAdd(level, 1)));
    barFill.SetFillAmount(XPManager::GetXPDeltaNormalised());
}

void LevelBar::Describe(Engine::Fields<LevelBar>& fields) {
    fields.Add("imageBarFill", &LevelBar::m_imageBarFill)
        .Add("currentLevel", &LevelBar::m_currentLevel)
        .Add("nextLevel", &LevelBar::m_nextLevel)
        .Add("percent", &LevelBar::m_percent)
        .Add("fillBarStart", &LevelBar::m_fillBarStart)
        .Add("fillBarEnd", &LevelBar::m_fillBarEnd)
        .Add("percentGroup", &LevelBar::m_percentGroup);
}

void LevelBar::OnCreate() {
    ShowLevelProgress(*m_currentLevel, *m_nextLevel, *m_imageBarFill);
    // Sets the same fill again, but also moves the percent group to the matching place.
    ShowFill(XPManager::GetXPDeltaNormalised());
    Engine::SetActive(m_percentGroup, false);
}

void LevelBar::GiveXP(int xp, float delay) {
    m_xpToGive = xp;
    StartRoutine(DelayStartGive(delay));
}

Engine::Routine LevelBar::DelayStartGive(float delay) {
    co_await Engine::Seconds(delay);
    // An award of zero or less skips the animation, yet still reaches AwardXp through Finish.
    if (m_xpToGive <= 0) {
        Finish();
        co_return;
    }
    Lumora::TriggerHapticsBurst(HAPTIC_PULSES, HAPTIC_GAP, HapticsManager::HapticType::MEDIUM);
    Engine::Routine fill = FillBar();
    co_await fill;
}

/// The bar tests before it steps, so it shows one step past the award before it settles on it and finishes.
Engine::Routine LevelBar::FillBar() {
    // Start, target and bar length are read before the award, so the last frame is still measured
    // against the old values.
    auto currentBarTarget = static_cast<float>(XPManager::GetCurrentXP());
    const int targetXP = Engine::SaturatingAdd(XPManager::GetCurrentXP(), m_xpToGive);
    const auto barMax = static_cast<float>(XPManager::GetXPToCompleteNextLevel());
    auto bubbleValue = static_cast<float>(m_xpToGive);
    for (bool canUpdate = true; canUpdate;) {
        co_await Engine::NextFrame();
        Engine::SetActive(m_percentGroup, true);
        // Also stops once the bar is full. From 80 with an award of 30 and a bar of 100, it steps
        // until it passes 100 and then jumps to 110.
        if (currentBarTarget <= static_cast<float>(targetXP) && currentBarTarget <= barMax) {
            // Spreads the award over TIME_FOR_BAR whatever its size: 30 points move at 20 per
            // second.
            const float step = Engine::Time::DeltaTime() * static_cast<float>(m_xpToGive) / TIME_FOR_BAR;
            currentBarTarget += step;
            bubbleValue -= step;
        } else {
            currentBarTarget = static_cast<float>(targetXP);
            canUpdate = false;
            // The lines after the branch still use the bar's members, so AwardXp must not destroy
            // this component at once.
            Finish();
        }
        ShowFill(Engine::Ratio(currentBarTarget, barMax));
        // The last step can take the remaining amount below zero, hence the clamp.
        m_percent->SetText(std::to_string(std::max(Engine::RoundToInt(bubbleValue), 0)));
    }
}

void LevelBar::Finish() {
    Engine::SetActive(m_percentGroup, false);
    XPManager::AwardXp(m_xpToGive);
}

void LevelBar::ShowFill(float share) {
    m_imageBarFill->SetFillAmount(share);
    m_percentGroup->SetPosition(Engine::Lerp(m_fillBarStart->Position(), m_fillBarEnd->Position(), share));
}
