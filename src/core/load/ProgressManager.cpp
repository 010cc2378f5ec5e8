/*
 * Keeps the current level and stage, in memory and in the stored values alike, and reports stage
 * starts, failures and completions to analytics. The constructor loads both numbers, and later
 * changes go through OverrideLevel and OverrideStage, which write to both places. Starting or
 * failing a stage only reports it, while CompleteStage also moves the progress on.
 */
#include "core/load/ProgressManager.h"

#include "analytics/schema/GameSchemas.h"
#include "core/events/GameCoreEvents.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"

ProgressManager::ProgressManager()
    : m_currentLevel(Vovaduva::Core()->GetInt(BucketGameCore::LEVEL_INDEX)),
      m_currentStage(Vovaduva::Core()->GetInt(BucketGameCore::STAGE_INDEX)) {}

void ProgressManager::OverrideLevel(int level) {
    m_currentLevel = level;
    Vovaduva::Core()->SetInt(BucketGameCore::LEVEL_INDEX, level);
}

void ProgressManager::OverrideStage(int stage) {
    m_currentStage = stage;
    Vovaduva::Core()->SetInt(BucketGameCore::STAGE_INDEX, stage);
}

void ProgressManager::StartStage(int stageNumber) {
    SendLevelProgressEvent(m_currentLevel, StageOrCurrent(stageNumber), State::START, -1);
}

void ProgressManager::FailStage(int score, int stageNumber) {
    SendLevelProgressEvent(m_currentLevel, StageOrCurrent(stageNumber), State::FAIL, score);
}

bool ProgressManager::CompleteStage(int levelSize, int score, int stageNumber) {
    // Both are taken before the progress moves on, so the event at the end names the stage that
    // was finished. stageNumber affects that report only, not the stored stage.
    const int level = m_currentLevel;
    const int stage = StageOrCurrent(stageNumber);
    OverrideStage(Engine::SaturatingAdd(m_currentStage, 1));
    // A levelSize below 1 never completes the level, so the stage just keeps counting up.
    const bool levelCompleted = levelSize >= 1 && m_currentStage >= levelSize - 1;
    if (levelCompleted) {
        OverrideStage(0);
        OverrideLevel(Engine::SaturatingAdd(level, 1));
        // Raised after both numbers are set, so a handler that reads them finds the new level at
        // stage 0.
        GameCoreEvents::SendLevelCompletedEvent();
    }
    SendLevelProgressEvent(level, stage, State::COMPLETE, score);
    return levelCompleted;
}

void ProgressManager::SendLevelProgressEvent(int level, int stage, State state, int score) {
    using Named = LmAnalytics::AnalyticsHandler;
    using Schema = LmAnalytics::GameLevelProgressSchema;

    // The three enumerations list the same states in the same order.
    Vovaduva::Analytics()->SendProgressionEvent(level, stage, Named::ProgressPhase::LEVEL_PROGRESS,
                                                static_cast<Named::ProgressState>(state), score);
    // The score goes out only with the event above; this one does not carry it.
    Vovaduva::Analytics()->AddEvent(Schema(level, stage, static_cast<Schema::ProgressState>(state)));
}
