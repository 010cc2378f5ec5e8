#pragma once

/// The saved level and stage of a game that counts its progress in those. A negative `stageNumber` means the current
/// stage.
class ProgressManager {
public:
    ProgressManager();

    int CurrentLevel() const { return m_currentLevel; }
    int CurrentStage() const { return m_currentStage; }
    void OverrideLevel(int level);
    void OverrideStage(int stage);

    void StartStage(int stageNumber = -1);
    void FailStage(int score, int stageNumber = -1);

    /// True when this completes the level, which it does on reaching the last of its `levelSize` stages.
    bool CompleteStage(int levelSize, int score, int stageNumber = -1);

private:
    enum class State { START, COMPLETE, FAIL };

    int StageOrCurrent(int stageNumber) const { return stageNumber < 0 ? m_currentStage : stageNumber; }
    static void SendLevelProgressEvent(int level, int stage, State state, int score);

    int m_currentLevel;
    int m_currentStage;
};
