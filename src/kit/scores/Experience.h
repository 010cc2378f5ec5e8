#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "engine/base/Event.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace LmGameplay {

/// A designer's table of levels.
struct ExpData {
    struct LevelData {
        static void Describe(Engine::Fields<LevelData>& fields);

        /// The experience at which this level is left.
        int nextLevelXP = 0;
        /// Reported when this level is reached.
        int reward = 0;
    };

    static void Describe(Engine::Fields<ExpData>& fields);

    std::vector<LevelData> levelData;
};

/// Turns experience into levels by its table. One award gains one level at most, and the last level of the table is
/// never left.
class Experience final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Experience>& fields);

    void Init(int level, int currentXP);
    /// True when a level was gained.
    bool GiveXP(int xp);
    /// The reward of the current level; the argument is not read.
    int GetReward(int level) const;

    int Level() const { return m_level; }
    int CurrentXP() const { return m_currentXP; }
    int MaxLevel() const { return m_maxLevel; }
    /// Progress through the current level, from 0 to 1.
    float CurrentXPNormalized() const;

private:
    void OnCreate() override;
    int Threshold(int level) const;
    bool AtLastLevel() const { return m_level >= m_maxLevel - 1; }

    Engine::Asset<ExpData> m_xpData;
    bool m_accumulativeXP = true;
    bool m_initialized = false;
    int m_level = 0;
    int m_currentXP = 0;
    int m_currentXPTarget = 0;
    int m_lastXPTarget = 0;
    int m_maxLevel = 0;
};

/// The single Experience of a game, on the same object, with its events and, when asked, its saves.
class ExperienceManager final : public MonoSingleton<ExperienceManager> {
public:
    /// Gives the normalised progress.
    static inline Engine::Event<float> XPChanged;
    /// Gives the new level and its reward.
    static inline Engine::Event<int, int> LevelUp;
    static void SendXPChangedEvent(float normalizedValue) { XPChanged.Raise(normalizedValue); }
    static void SendLevelUpEvent(int newValue, int reward) { LevelUp.Raise(newValue, reward); }

    /// Field: saveBetweenBoots.
    static void Describe(Engine::Fields<ExperienceManager>& fields);

    void GiveXP(int xp);

    int Level() const { return m_xp->Level(); }
    int CurrentXP() const { return m_xp->CurrentXP(); }
    int MaxLevel() const { return m_xp->MaxLevel(); }
    float CurrentXPNormalized() const { return m_xp->CurrentXPNormalized(); }

private:
    void Init() override;

    bool m_saveBetweenBoots = false;
    Engine::Ref<Experience> m_xp;
};

/// The level and a bar that counts up towards the progress.
class ExperienceWidget final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ExperienceWidget>& fields);

    void Init();
    void SetValue(float newValue, bool animate);
    float ShownFill() const { return m_followValue; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleXPChanged(float value) { SetValue(value, true); }
    void HandleLevelUp(int, int) { Init(); }
    Engine::Routine TransitionXPBar();
    void ShowFill() const;

    Engine::Ref<Engine::Text> m_levelText;
    Engine::Ref<Engine::Text> m_nextLevelText;
    Engine::Ref<Engine::Image> m_progressImage;
    std::string m_suffix;
    std::string m_prefix;
    int m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    float m_stepValue = 0.02f;
    float m_value = 0;
    float m_followValue = 0;
};

} // namespace LmGameplay
