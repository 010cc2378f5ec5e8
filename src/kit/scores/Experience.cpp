/*
 * Counts experience through a table of levels, announces and optionally saves the result, and
 * draws it as a level label and a moving bar. An award enters through the manager, which passes it
 * to the Experience component and then raises a level event, if one was gained, and a progress
 * event. The widget listens to both: a new level redraws the labels and sets the bar directly,
 * while plain progress lets an endless routine move it step by step. The manager must be ready
 * before a widget is created, because the widget reads its level and progress at once.
 */
#include "kit/scores/Experience.h"

#include "core/facade/Lumora.h"
#include "engine/base/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/progress/BucketGameplaySubmodule.h"

#include <fmt/format.h>

namespace LmGameplay {
namespace {

const Engine::Registration<Experience> EXPERIENCE("LmGameplay.Experience");
const Engine::Registration<ExperienceManager> EXPERIENCE_MANAGER("LmGameplay.ExperienceManager");
const Engine::Registration<ExperienceWidget> EXPERIENCE_WIDGET("LmGameplay.ExperienceWidget");

} // namespace

void ExpData::LevelData::Describe(Engine::Fields<LevelData>& fields) {
    fields.Add("nextLevelXP", &LevelData::nextLevelXP).Add("reward", &LevelData::reward);
}

void ExpData::Describe(Engine::Fields<ExpData>& fields) {
    fields.Add("levelData", &ExpData::levelData);
}

void Experience::Describe(Engine::Fields<Experience>& fields) {
    fields.Add("xpData", &Experience::m_xpData).Add("accumulativeXP", &Experience::m_accumulativeXP);
}

void Experience::OnCreate() {
    // Values may already have been set by the manager from a save; without this check a later
    // OnCreate would reset them to 0.
    if (!m_initialized) {
        Init(0, 0);
    }
}

int Experience::Threshold(int level) const {
    if (!m_xpData || level < 0 || level >= m_maxLevel) {
        return 0;
    }
    return m_xpData->levelData[static_cast<std::size_t>(level)].nextLevelXP;
}

void Experience::Init(int level, int currentXP) {
    m_maxLevel = m_xpData ? static_cast<int>(m_xpData->levelData.size()) : 0;
    // Keeps a saved level inside a table that has since become shorter: level 7 with 3 entries
    // becomes 2. With an empty table the level is 0 and both targets are 0.
    m_level = std::clamp(level, 0, std::max(m_maxLevel - 1, 0));
    m_currentXP = currentXP;
    m_currentXPTarget = Threshold(m_level);
    m_lastXPTarget = m_level > 0 ? Threshold(m_level - 1) : 0;
    m_initialized = true;
}

bool Experience::GiveXP(int xp) {
    // Init keeps the level below the table size, so after it this holds only for an empty table,
    // and the points are then dropped.
    if (m_level >= m_maxLevel) {
        return false;
    }
    m_currentXP = Engine::SaturatingAdd(m_currentXP, xp);
    // The last level of the table is never left: its points add up, but report no level-up.
    if (m_currentXP < m_currentXPTarget || AtLastLevel()) {
        return false;
    }
    if (!m_accumulativeXP) {
        // Must happen before the target is replaced below. With a target of 100, going from 90 by
        // 20 leaves 10 here, while accumulative counting keeps 110. Any surplus beyond the next
        // target waits for the next award.
        m_currentXP -= m_currentXPTarget;
    }
    ++m_level;
    m_lastXPTarget = m_currentXPTarget;
    m_currentXPTarget = Threshold(m_level);
    return true;
}

int Experience::GetReward(int /*level*/) const {
    return m_xpData && m_level < m_maxLevel ? m_xpData->levelData[static_cast<std::size_t>(m_level)].reward : 0;
}

// With accumulative points, a last target of 100 and a current one of 250, 175 points give 75 /
// 150 = 0.5. Without them the count starts at 0 and gives 175 / 250 = 0.7. A span of 0, as with an
// empty table, shows a full bar and avoids the division.
float Experience::CurrentXPNormalized() const {
    const float from = m_accumulativeXP ? static_cast<float>(m_lastXPTarget) : 0;
    const float span = static_cast<float>(m_currentXPTarget) - from;
    if (span <= 0) {
        return 1;
    }
    return std::clamp((static_cast<float>(m_currentXP) - from) / span, 0.0f, 1.0f);
}

void ExperienceManager::Describe(Engine::Fields<ExperienceManager>& fields) {
    fields.Add("saveBetweenBoots", &ExperienceManager::m_saveBetweenBoots);
}

void ExperienceManager::Init() {
    m_xp = Object().GetComponent<Experience>();
    if (!m_xp) {
        m_xp = Object().AddComponent<Experience>();
    }
    if (m_saveBetweenBoots) {
        // Works in either order with the component's OnCreate: it overwrites the zeros set there,
        // or marks the component initialized so that they are not set.
        m_xp->Init(Lumora::GetInt(KitKeys::CURRENT_LEVEL), Lumora::GetInt(KitKeys::CURRENT_XP));
    }
}

void ExperienceManager::GiveXP(int xp) {
    if (m_xp->GiveXP(xp)) {
        // GiveXP has already raised the level, so the reward is that of the level just reached.
        // The widget snaps to the new progress on this event, and the progress event below then
        // brings the same value and leaves the bar still.
        SendLevelUpEvent(m_xp->Level(), m_xp->GetReward(m_xp->Level()));
        if (m_saveBetweenBoots) {
            Lumora::SetInt(KitKeys::CURRENT_LEVEL, m_xp->Level());
        }
    }
    SendXPChangedEvent(m_xp->CurrentXPNormalized());
    if (m_saveBetweenBoots) {
        Lumora::SetInt(KitKeys::CURRENT_XP, m_xp->CurrentXP());
    }
}

void ExperienceWidget::Describe(Engine::Fields<ExperienceWidget>& fields) {
    fields.Add("levelText", &ExperienceWidget::m_levelText)
        .Add("nextLevelText", &ExperienceWidget::m_nextLevelText)
        .Add("progressImage", &ExperienceWidget::m_progressImage)
        .Add("suffix", &ExperienceWidget::m_suffix)
        .Add("prefix", &ExperienceWidget::m_prefix)
        .Add("valueInterpSpeed", &ExperienceWidget::m_valueInterpSpeed)
        .Add("valueDelay", &ExperienceWidget::m_valueDelay)
        .Add("stepValue", &ExperienceWidget::m_stepValue);
}

void ExperienceWidget::OnCreate() {
    ExperienceManager::XPChanged.Subscribe(this, &ExperienceWidget::HandleXPChanged);
    ExperienceManager::LevelUp.Subscribe(this, &ExperienceWidget::HandleLevelUp);
    Init();
    StartRoutine(TransitionXPBar());
}

void ExperienceWidget::OnDestroy() {
    // The events are static and outlive the widget, so its subscriptions have to be removed here.
    ExperienceManager::XPChanged.UnsubscribeAll(this);
    ExperienceManager::LevelUp.UnsubscribeAll(this);
}

void ExperienceWidget::Init() {
    const auto manager = ExperienceManager::Instance();
    const int level = manager->Level();
    if (m_levelText) {
        // Levels are stored from 0 and shown from 1: stored level 0 reads 1, with 2 as the next.
        m_levelText->SetText(fmt::format("{} {} {}", m_prefix, level + 1, m_suffix));
    }
    if (m_nextLevelText) {
        m_nextLevelText->SetText(fmt::format("{} {} {}", m_prefix, level + 2, m_suffix));
    }
    SetValue(manager->CurrentXPNormalized(), false);
}

void ExperienceWidget::SetValue(float newValue, bool animate) {
    if (!animate) {
        m_followValue = newValue;
    } else if (!Engine::Approximately(newValue, m_value)) {
        // Finishes the previous move at once before starting the new one: if the bar shows 0.3 on
        // its way to 0.4 and 0.6 arrives, it jumps to 0.4 and counts on from there.
        m_followValue = m_value;
    }
    m_value = newValue;
    ShowFill();
}

void ExperienceWidget::ShowFill() const {
    if (m_progressImage) {
        m_progressImage->SetFillAmount(m_followValue);
    }
}

Engine::Routine ExperienceWidget::TransitionXPBar() {
    // At least 1, so the division below can neither fail on 0 nor step backwards.
    const int speed = std::max(m_valueInterpSpeed, 1);
    while (true) {
        // A gap below the smallest step is closed at once. A negative gap is too, so the bar
        // counts up but drops directly to a lower value.
        if (Engine::Approximately(m_followValue, m_value) || m_value - m_followValue < m_stepValue) {
            m_followValue = m_value;
        } else {
            // Moves fast at first and then slows: with speed 4 and step 0.02, a gap of 0.4 moves
            // 0.1 and a gap of 0.04 moves 0.02. The step cannot overshoot, as smaller gaps were
            // handled above.
            m_followValue += std::max((m_value - m_followValue) / static_cast<float>(speed), m_stepValue);
        }
        ShowFill();
        co_await Engine::Seconds(m_valueDelay);
    }
}

} // namespace LmGameplay
