/*
 * Keeps the level and stage in memory and in saved integers, and sends each start, failure and
 * completion to two analytics outlets through Report. Init loads the saved pair; after that both
 * counts change through the Override methods, which write memory and storage together so that the
 * two agree.
 */
#include "kit/progress/GameProgressManager.h"

#include "analytics/schema/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "kit/progress/BucketGameplaySubmodule.h"

namespace LmGameplay {
namespace {

using LmAnalytics::AnalyticsHandler;
using LmAnalytics::GameLevelProgressSchema;
using ProgressState = AnalyticsHandler::ProgressState;

const Engine::Registration<GameProgressManager> GAME_PROGRESS_MANAGER("LmGameplay.GameProgressManager");

void Report(int level, int stage, ProgressState state, int score) {
    Lumora::SendProgressionEvent(level, stage, AnalyticsHandler::ProgressPhase::LEVEL_PROGRESS, state, score);
    // The cast carries over the bare number, so both ProgressState enums must give each state the
    // same value.
    Vovaduva::Analytics()->AddEvent(
        GameLevelProgressSchema(level, stage, static_cast<GameLevelProgressSchema::ProgressState>(state)));
}

} // namespace

void GameProgressManager::Init() {
    m_currentLevel = Lumora::GetInt(KitKeys::PROGRESS_MANAGER_LEVEL);
    m_currentStage = Lumora::GetInt(KitKeys::PROGRESS_MANAGER_STAGE);
}

void GameProgressManager::StartStage() const {
    Report(m_currentLevel, m_currentStage, ProgressState::START, 0);
}

void GameProgressManager::FailStage(int score) const {
    Report(m_currentLevel, m_currentStage, ProgressState::FAIL, score);
}

bool GameProgressManager::CompleteStage(int levelSize, int score) {
    // Kept because the overrides below move the counts, while the report must name the stage just
    // played.
    const int level = m_currentLevel;
    const int stage = m_currentStage;
    OverrideStage(Engine::SaturatingAdd(stage, 1));
    // With a level size of 3, completing stage 2 gives 3 >= 3: the stage returns to 0, the level
    // rises by 1, and listeners of LevelCompleted already see the new counts.
    const bool levelCompleted = levelSize > 0 && m_currentStage >= levelSize;
    if (levelCompleted) {
        OverrideStage(0);
        OverrideLevel(Engine::SaturatingAdd(level, 1));
        SendLevelCompletedEvent();
    }
    Report(level, stage, ProgressState::COMPLETE, score);
    return levelCompleted;
}

void GameProgressManager::OverrideLevel(int level) {
    m_currentLevel = level;
    Lumora::SetInt(KitKeys::PROGRESS_MANAGER_LEVEL, level);
}

void GameProgressManager::OverrideStage(int stage) {
    m_currentStage = stage;
    Lumora::SetInt(KitKeys::PROGRESS_MANAGER_STAGE, stage);
}

} // namespace LmGameplay
