#pragma once

#include "core/behaviours/MonoSingleton.h"

namespace Engine {
class Sprite;
}

/// Collects and ranks the results of a round. The opponents' arrive at time-up and the player's last.
class ScoreUtil final : public MonoSingleton<ScoreUtil> {
public:
    struct ScoreObject {
        bool isPlayer = false;
        std::string m_name;
        int score = 0;
        int pos = 0;                                ///< The place, from 1, once GetScores has set it.
        Engine::Asset<Engine::Sprite> m_drawnImage; ///< The player's drawing.
        Engine::Ref<Engine::Transform> m_drawing;   ///< An opponent's drawing, waiting under the root canvas.
    };

    /// The player's score is moved, a point at a time, until it ties with no other; it may then be -1 or 101.
    void AddPlayer(bool isPlayer, std::string name, int score, Engine::Asset<Engine::Sprite> image,
                   Engine::Ref<Engine::Transform> drawing);

    /// The way in which the player's score leaves a tie: 1 or -1.
    static int GetScoreMod();

    /// Below 0 when `x` ranks before `y`, and above 0 when after.
    static int ScoreSort(const ScoreObject& x, const ScoreObject& y);

    // Both are 0 while the player has no result.
    int PlayerPos();
    int PlayerScore() const;

    /// The results with their places: the player's first, and the others in random order. PlayerPos reorders the list.
    const std::vector<ScoreObject>& GetScores();

private:
    void Init() override;
    void Sort();

    std::vector<ScoreObject> m_scoreObjects;
};
