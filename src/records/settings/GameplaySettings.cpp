#include "records/settings/GameplaySettings.h"

#include "records/model/ServerObjectMappings.h"

void XPSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("xpMultiplier", &XPSettings::xpMultiplier);
    keys.Add("xpStartOffset", &XPSettings::xpStartOffset);
    keys.Add("xpPerPoint", &XPSettings::xpPerPoint);
    keys.Add("levelData", &XPSettings::levelData);
}

void XPSettings::XPLevelData::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("reward", &XPLevelData::reward);
    keys.Add("description", &XPLevelData::description);
    keys.Add("title", &XPLevelData::title);
    keys.Add("numberOfFreePaintings", &XPLevelData::numberOfFreePaintings);
    keys.Add("xpOverride", &XPLevelData::xpOverride);
}

void EmojiSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("positionSettings", &EmojiSettings::positionSettings);
    keys.Add("enable", &EmojiSettings::enable);
}

void EmojiSettings::PositionSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("numberOfPressesMin", &PositionSettings::numberOfPressesMin);
    keys.Add("numberOfPressesMax", &PositionSettings::numberOfPressesMax);
    keys.Add("chanceToPressEmoji", &PositionSettings::chanceToPressEmoji);
    keys.Add("startDelay", &PositionSettings::startDelay);
    keys.Add("timeBetweenEmojisMin", &PositionSettings::timeBetweenEmojisMin);
    keys.Add("timeBetweenEmojisMax", &PositionSettings::timeBetweenEmojisMax);
}

void GameSettings::GameplaySettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("showNoAds", &GameplaySettings::showNoAds);
    keys.Add("repeatLastXLevels", &GameplaySettings::repeatLastXLevels);
    keys.Add("prizeBoxSettings", &GameplaySettings::prizeBoxSettings);
    keys.Add("cosmeticSettings", &GameplaySettings::cosmeticSettings);
    keys.Add("progressRewardSettings", &GameplaySettings::progressRewardSettings);
    keys.Add("goodOpponent", &GameplaySettings::goodOpponent);
    keys.Add("mediumOpponent", &GameplaySettings::mediumOpponent);
    keys.Add("badOpponent", &GameplaySettings::badOpponent);
    keys.Add("firstXGamesPaintingList", &GameplaySettings::firstXGamesPaintingList);
    keys.Add("gameLength", &GameplaySettings::gameLength);
    keys.Add("xpSettings", &GameplaySettings::xpSettings);
    keys.Add("drawingSpeedMultiplier", &GameplaySettings::drawingSpeedMultiplier);
    keys.Add("opponentLevelMultiplier", &GameplaySettings::opponentLevelMultiplier);
    keys.Add("showStencilForFirstXGames", &GameplaySettings::showStencilForFirstXGames);
    keys.Add("brushSize", &GameplaySettings::brushSize);
    keys.Add("autoPlayAgain", &GameplaySettings::autoPlayAgain);
    keys.Add("gameLengthPerPicture", &GameplaySettings::gameLengthPerPicture);
    keys.Add("ftueSettings", &GameplaySettings::ftueSettings);
    keys.Add("dynamicDifficulty", &GameplaySettings::dynamicDifficulty);
    keys.Add("emojiSettings", &GameplaySettings::emojiSettings);
    keys.Add("startingImages", &GameplaySettings::startingImages);
    keys.Add("resultsNoThanksButtonDelay", &GameplaySettings::resultsNoThanksButtonDelay);
    keys.Add("randomPositionModifierIfUserDraw", &GameplaySettings::randomPositionModifierIfUserDraw);
    keys.Add("movePlayerUpResultsIfDraw", &GameplaySettings::movePlayerUpResultsIfDraw);
    keys.Add("levelCompleteShowDoubleGemButton", &GameplaySettings::levelCompleteShowDoubleGemButton);
}

void GameSettings::GameplaySettings::OpponentData::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("minRange", &OpponentData::minRange);
    keys.Add("maxRange", &OpponentData::maxRange);
}

void GameSettings::GameplaySettings::GameLength::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("pictureID", &GameLength::pictureID);
    keys.Add("time", &GameLength::gameLength);
}

void GameSettings::GameplaySettings::FTUESettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("percentOfCircleToColour", &FTUESettings::percentOfCircleToColour);
    keys.Add("colouringTimeOut", &FTUESettings::colouringTimeOut);
}

void GameSettings::GameplaySettings::DynamicDifficulty::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("increments", &DynamicDifficulty::increments);
    keys.Add("winIncreaseAmount", &DynamicDifficulty::winIncreaseAmount);
    keys.Add("loseDecreaseAmount", &DynamicDifficulty::loseDecreaseAmount);
}
