#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "game/recording/DrawingData.h"

#include <map>

/// Chooses three recorded drawings as the opponents of a round, so that their scores lie around the player's skill, and
/// keeps that skill up to date.
class DifficultyManager final : public MonoSingleton<DifficultyManager> {
public:
    enum Difficulty { EASY, MEDIUM, HARD };

    struct ImageData {
        int score = 0;
        Engine::Asset<Engine::TextAsset> textAsset;
    };

    /// The recordings of one picture.
    struct ImageGroupData {
        std::vector<ImageData> drawings;
        int minScore = 0;
        int maxScore = 0;
    };

    struct Opponent {
        std::string name;
        /// Null when there was none to choose. Its last stroke carries the opponent's final score.
        std::shared_ptr<DrawingData::DrawingDataContainer> drawing;
    };

    static void Describe(Engine::Fields<DifficultyManager>& fields);

    /// Chooses the drawings for the current picture. No two have the same recorded score.
    void CalculateOpponents();

    /// Takes a Difficulty; any other index is ignored.
    void SetName(int index, std::string name);
    const Opponent& GetOpponent(Difficulty difficulty) const { return m_opponents.at(difficulty); }

    /// Null when the current picture has no recordings.
    const ImageGroupData* GetCurrentGroup() const;

    /// Draws a target score between `min` and `max` times the player's skill, and gives the nearest recording that has
    /// not been chosen yet, carrying that target as its score.
    std::shared_ptr<DrawingData::DrawingDataContainer> FindData(const ImageGroupData& group, float min, float max);

    /// Sets the player's skill from the round just scored. Call it before the results raise LevelComplete.
    void OnFinish() const;

private:
    void Init() override;

    /// The recordings, each named after its picture and score: "Cat_07".
    std::vector<Engine::Asset<Engine::TextAsset>> m_data;
    std::map<std::string, ImageGroupData> m_sortedData;
    std::array<Opponent, 3> m_opponents;
    std::vector<int> m_scores; ///< The recorded scores that the current choice has taken.
};
