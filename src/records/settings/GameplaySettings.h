#pragma once

#include "records/settings/GameSettings.h"
#include "records/settings/KitSettings.h"

// Times are in milliseconds unless a field says otherwise.

/// Experience and the table of levels. Level L takes xpStartOffset + xpMultiplier * L points.
class XPSettings : public ServerObjectBase {
public:
    class XPLevelData : public ServerObjectBase {
    public:
        /// The pictures won by completing the level.
        std::vector<std::string> reward;
        /// For analytics.
        std::string description;
        /// A localisation key.
        std::string title;
        /// How many of the pictures unlock without a video.
        int numberOfFreePaintings = 0;
        /// Replaces the level's threshold when above 0.
        int xpOverride = 0;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    float xpMultiplier = 0;
    float xpStartOffset = 0;
    /// Experience for each point of a round's score.
    float xpPerPoint = 0;
    /// Level 1 comes first.
    std::vector<std::shared_ptr<XPLevelData>> levelData;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// Emoji reactions on the results screen.
class EmojiSettings : public ServerObjectBase {
public:
    /// How the opponent in one finishing place reacts.
    class PositionSettings : public ServerObjectBase {
    public:
        int numberOfPressesMin = 0;
        /// Exclusive.
        int numberOfPressesMax = 0;
        float chanceToPressEmoji = 0;
        std::int64_t startDelay = 0;
        std::int64_t timeBetweenEmojisMin = 0;
        std::int64_t timeBetweenEmojisMax = 0;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    /// First place comes first.
    std::vector<std::shared_ptr<PositionSettings>> positionSettings;
    bool enable = false;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The tuning of the game itself and of the kit's features.
class GameSettings::GameplaySettings : public ServerObjectBase {
public:
    /// An opponent's skill, as multiples of the player's.
    class OpponentData : public ServerObjectBase {
    public:
        float minRange = 0;
        float maxRange = 0;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    /// A round length for one picture.
    class GameLength : public ServerObjectBase {
    public:
        std::string pictureID;
        std::int64_t gameLength = 0;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    /// The tutorial round.
    class FTUESettings : public ServerObjectBase {
    public:
        /// The coverage that completes a stage.
        float percentOfCircleToColour = 0;
        /// From a stage's first stroke until it completes anyway.
        std::int64_t colouringTimeOut = 0;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    /// A counter that wins raise and losses lower; each step shifts the opponents' skill by `increments`.
    class DynamicDifficulty : public ServerObjectBase {
    public:
        float increments = 0;
        int winIncreaseAmount = 0;
        int loseDecreaseAmount = 0;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    bool showNoAds = false;
    int repeatLastXLevels = 0;
    std::shared_ptr<PrizeBoxSettings> prizeBoxSettings;
    std::shared_ptr<CosmeticSettings> cosmeticSettings;
    std::shared_ptr<ProgressRewardSettings> progressRewardSettings;
    std::shared_ptr<OpponentData> goodOpponent;
    std::shared_ptr<OpponentData> mediumOpponent;
    std::shared_ptr<OpponentData> badOpponent;
    /// The pictures of the first rounds after the tutorial.
    std::vector<std::string> firstXGamesPaintingList;
    std::int64_t gameLength = 0;
    std::shared_ptr<XPSettings> xpSettings;
    /// For the opponents' replays.
    float drawingSpeedMultiplier = 0;
    /// Opponents show a level of up to the player's times this.
    float opponentLevelMultiplier = 0;
    int showStencilForFirstXGames = 0;
    float brushSize = 0;
    bool autoPlayAgain = false;
    std::vector<std::shared_ptr<GameLength>> gameLengthPerPicture;
    std::shared_ptr<FTUESettings> ftueSettings;
    std::shared_ptr<DynamicDifficulty> dynamicDifficulty;
    std::shared_ptr<EmojiSettings> emojiSettings;
    /// The pictures that are unlocked from the start.
    std::vector<std::string> startingImages;
    std::int64_t resultsNoThanksButtonDelay = 0;
    /// Chance breaks a tie with an opponent.
    bool randomPositionModifierIfUserDraw = false;
    /// Otherwise: whether the player wins it.
    bool movePlayerUpResultsIfDraw = false;
    bool levelCompleteShowDoubleGemButton = false;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

template <class Block>
std::shared_ptr<Block> GameSettings::Require(std::shared_ptr<Block> GameplaySettings::*block) const {
    const auto blockOf = [block](const GameSettings& document) {
        return document.gameplaySettings ? *document.gameplaySettings.*block : nullptr;
    };
    return FirstPresent(blockOf(*this), blockOf(Defaults()));
}
