/*
 * Counts the score of a run and keeps the best results per placement, the lasting one in the
 * preferences and the session one in a map that lives as long as the manager. Widgets listen to
 * the manager's events and read its numbers. A game-over widget also closes the run through
 * UpdateScores, which puts the score back to 0, so whatever needs the final score has to read it
 * before that.
 */
#include "kit/scores/Score.h"

#include "core/facade/AudioAccess.h"
#include "core/facade/Lumora.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"

namespace LmGameplay {
namespace {

const Engine::Registration<ScoreManager> SCORE_MANAGER("LmGameplay.ScoreManager");
const Engine::Registration<ScoreWidget> SCORE_WIDGET("LmGameplay.ScoreWidget");

} // namespace

void ScoreManager::InitialisePlacement() {
    m_score = 0;
    const auto session = m_sessionScoreSave.find(m_scorePlacement);
    m_bestSessionScore = session == m_sessionScoreSave.end() ? 0 : session->second;
    m_bestScore = Engine::Preferences::GetInt(Key(m_scorePlacement), 0);
}

void ScoreManager::ChangePlacement(const std::string& newPlacement) {
    if (newPlacement == m_scorePlacement) {
        return;
    }
    m_scorePlacement = newPlacement;
    // The new numbers have to be loaded before the event, because widgets read them while handling
    // it. The score of the run so far goes back to 0 without being recorded.
    InitialisePlacement();
    SendPlacementChangedChangedEvent();
}

void ScoreManager::AddScore(int addScore) {
    m_score = Engine::SaturatingAdd(m_score, addScore);
    SendScoreChangedEvent(m_score);
}

void ScoreManager::SetScore(int newScore) {
    if (newScore != m_score) {
        m_score = newScore;
        SendScoreChangedEvent(m_score);
    }
}

// The score must be strictly higher, so equalling a best writes nothing. No ScoreChanged is raised
// for the return to 0.
void ScoreManager::UpdateScores() {
    if (m_score > m_bestScore) {
        m_bestScore = m_score;
        Engine::Preferences::SetInt(Key(m_scorePlacement), m_bestScore);
    }
    if (m_score > m_bestSessionScore) {
        m_bestSessionScore = m_score;
        m_sessionScoreSave[m_scorePlacement] = m_score;
    }
    m_score = 0;
}

int ScoreManager::GetBestScore(const std::string& placement) const {
    // The best of the current placement is already in memory; another placement's is read from the
    // preferences.
    if (placement.empty() || placement == m_scorePlacement) {
        return m_bestScore;
    }
    return Engine::Preferences::GetInt(Key(placement), 0);
}

void ScoreWidget::Describe(Engine::Fields<ScoreWidget>& fields) {
    fields.Add("where", &ScoreWidget::m_where)
        .Add("tallyScore", &ScoreWidget::m_tallyScore)
        .Add("score", &ScoreWidget::m_score)
        .Add("bestScore", &ScoreWidget::m_bestScore)
        .Add("sessionBestScore", &ScoreWidget::m_sessionBestScore)
        .Add("suffix", &ScoreWidget::m_suffix)
        .Add("tallyBests", &ScoreWidget::m_tallyBests)
        .Add("useUpdatedRecords", &ScoreWidget::m_useUpdatedRecords)
        .Add("bestTag", &ScoreWidget::m_bestTag)
        .Add("dailyBestTag", &ScoreWidget::m_dailyBestTag)
        .Add("toDisableOnBest", &ScoreWidget::m_toDisableOnBest)
        .Add("toDisableOnSessionBest", &ScoreWidget::m_toDisableOnSessionBest);
}

void ScoreWidget::OnStart() {
    if (m_where == TYPE::GAME) {
        ScoreManager::ScoreChanged.Subscribe(this, &ScoreWidget::ShowScore);
    }
    ScoreManager::PlacementChanged.Subscribe(this, &ScoreWidget::Initialise);
    Initialise();
    m_started = true;
}

void ScoreWidget::OnEnable() {
    // Enabling does nothing until OnStart has run. On a game-over screen Initialise records the
    // run and clears the score, so a second pass at the start would show 0.
    if (m_started) {
        Initialise();
    }
}

void ScoreWidget::OnDestroy() {
    ScoreManager::ScoreChanged.UnsubscribeAll(this);
    ScoreManager::PlacementChanged.UnsubscribeAll(this);
}

void ScoreWidget::Show(const Engine::Ref<Engine::Text>& text, int value) const {
    if (text) {
        text->SetText(std::to_string(value) + m_suffix);
    }
}

void ScoreWidget::Initialise() {
    if (m_where == TYPE::GAMEOVER) {
        ShowGameOver();
        return;
    }
    const auto manager = ScoreManager::Instance();
    Show(m_score, 0);
    Show(m_bestScore, manager->BestScore());
    Show(m_sessionBestScore, manager->BestSessionScore());
}

void ScoreWidget::ShowGameOver() {
    const auto manager = ScoreManager::Instance();
    // Copied before UpdateScores, which can overwrite the bests and clears the score. With score
    // 120, best 100 and session best 90, the tests below see a record and 120 is still there to
    // show.
    const int score = manager->Score();
    const int best = manager->BestScore();
    const int sessionBest = manager->BestSessionScore();
    const bool record = score > best;
    if (m_bestTag) {
        m_bestTag->SetActive(record);
        if (record) {
            Lumora::PlayOneShotSFX(Lumora::Sounds().NewRecord);
        }
    }
    if (m_dailyBestTag) {
        // A record hides this tag, even though it may beat the session best too. A score of 80
        // against a best of 100 and a session best of 60 shows it.
        m_dailyBestTag->SetActive(!record && score > sessionBest);
    }
    for (const auto& item : m_toDisableOnBest) {
        item->SetActive(!record);
    }
    for (const auto& item : m_toDisableOnSessionBest) {
        item->SetActive(sessionBest >= score);
    }
    if (m_useUpdatedRecords) {
        manager->UpdateScores();
    }
    Show(m_score, score);
    Show(m_bestScore, best);
    Show(m_sessionBestScore, sessionBest);
    if (!m_useUpdatedRecords) {
        manager->UpdateScores();
    }
}

} // namespace LmGameplay
