#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "engine/base/Event.h"

#include <map>

namespace Engine {
class Text;
}

namespace LmGameplay {

/// The score of the current run, the best ever and the best of this app run, each per placement (a slot such as a
/// game mode). The best ever is kept in the preference store.
class ScoreManager final : public MonoSingleton<ScoreManager> {
public:
    /// The placement until another is set. The text is in players' saves.
    static constexpr std::string_view DEFAULT = "Detaulf";
    static constexpr std::string_view BEST_SCORE = "bestScore";

    static inline Engine::Event<int> ScoreChanged;
    static inline Engine::Event<> PlacementChanged;
    static void SendScoreChangedEvent(int newValue) { ScoreChanged.Raise(newValue); }
    static void SendPlacementChangedChangedEvent() { PlacementChanged.Raise(); }

    int Score() const { return m_score; }
    int BestScore() const { return m_bestScore; }
    int BestSessionScore() const { return m_bestSessionScore; }

    void ChangePlacement(const std::string& newPlacement);
    void AddScore(int addScore);
    void SetScore(int newScore);
    /// Records the finished run: a score above a best replaces it. The score goes back to 0.
    void UpdateScores();
    /// An empty placement means the current one.
    int GetBestScore(const std::string& placement = {}) const;

private:
    void Init() override { InitialisePlacement(); }
    void InitialisePlacement();
    std::string Key(const std::string& placement) const { return std::string(BEST_SCORE) + placement; }

    int m_score = 0;
    int m_bestScore = 0;
    int m_bestSessionScore = 0;
    std::string m_scorePlacement{DEFAULT};
    std::map<std::string, int> m_sessionScoreSave;
};

/// Shows the scores on a start, game or game-over screen; on game over it marks a new record and records the run.
class ScoreWidget final : public Engine::Component {
public:
    enum class TYPE { START, GAME, GAMEOVER };

    static void Describe(Engine::Fields<ScoreWidget>& fields);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Initialise();
    void ShowGameOver();
    void Show(const Engine::Ref<Engine::Text>& text, int value) const;
    void ShowScore(int score) const { Show(m_score, score); }

    TYPE m_where = TYPE::START;
    bool m_tallyScore = true;
    Engine::Ref<Engine::Text> m_score;
    Engine::Ref<Engine::Text> m_bestScore;
    Engine::Ref<Engine::Text> m_sessionBestScore;
    std::string m_suffix;
    bool m_tallyBests = true;
    bool m_useUpdatedRecords = false;
    Engine::Ref<Engine::SceneObject> m_bestTag;
    Engine::Ref<Engine::SceneObject> m_dailyBestTag;
    std::vector<Engine::Ref<Engine::SceneObject>> m_toDisableOnBest;
    std::vector<Engine::Ref<Engine::SceneObject>> m_toDisableOnSessionBest;
    bool m_started = false;
};

constexpr std::string_view NamesOf(ScoreWidget::TYPE) {
    return "start game gameOver";
}

} // namespace LmGameplay
