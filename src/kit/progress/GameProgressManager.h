#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "engine/base/Event.h"

namespace LmGameplay {

/// The player's level and stage, both counted from 0. It saves them and reports each stage to analytics.
class GameProgressManager final : public MonoSingleton<GameProgressManager> {
public:
    /// The last stage of a level is done, and the counts have moved on.
    static inline Engine::Event<> LevelCompleted;
    static void SendLevelCompletedEvent() { LevelCompleted.Raise(); }

    static int CurrentLevel() { return Instance()->m_currentLevel; }
    static int CurrentStage() { return Instance()->m_currentStage; }

    void StartStage() const;
    void FailStage(int score) const;

    /// True when this completes a level of `levelSize` stages. A level of no stages never ends.
    bool CompleteStage(int levelSize, int score);

    void OverrideLevel(int level);
    void OverrideStage(int stage);

private:
    void Init() override;

    int m_currentLevel = 0;
    int m_currentStage = 0;
};

} // namespace LmGameplay
