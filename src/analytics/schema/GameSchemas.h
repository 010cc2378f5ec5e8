/*
 * Declares the events about stages and the economy in two kinds. Closed ones receive their main
 * values in the constructor and are handed over at once, by copy. GameOverStatsSchema is the open
 * one: the manager can hold it while setters fill it in during a stage, and it is logged when it
 * is closed. The setters go through SetDictValue, which silently drops a value that is not of the
 * key's exact type, so a parameter's type must not be changed without its key.
 */
#pragma once

#include "analytics/schema/BaseSchema.h"

// Events about progress through a game, and about its economy.
namespace LmAnalytics {

/// A stage was started, completed or failed.
class GameLevelProgressSchema final : public ClosedSchema {
public:
    // The values index PROGRESS_NAMES, so a new or moved state needs the same change in that
    // table.
    enum class ProgressState { START, COMPLETE, FAIL };

    GameLevelProgressSchema(int level, int stage, ProgressState progressState);
};

/// Something that the player has moved on, such as an upgrade.
class ProgressionSchema final : public ClosedSchema {
public:
    explicit ProgressionSchema(std::string_view itemName);

    // Both setters are optional and must be called before AddInstantEvent. That takes the event by
    // value, so a later call changes only the caller's own copy.
    void SetDescription(std::string_view text) { SetDictValue(Key::AppActionContext, text); }
    void SetValue(int value) { SetDictValue(Key::AppActionValue, value); }
};

/// The figures of one stage, gathered while it is played.
class GameOverStatsSchema final : public OpenSchema {
public:
    // The values index OUTCOME_NAMES in this order: RETRY is 2 and is sent as "retry".
    enum class CompletedStatus { SUCCESS, FAILED, RETRY, SKIPPED };

    static constexpr std::string_view EVENT_NAME = "game_over_stats";

    // GetOpenOrJoinEvent creates a missing event without arguments, so this constructor must stay
    // public. Such an event has no level or stage until the setters supply them.
    GameOverStatsSchema() : OpenSchema(EVENT_NAME) {}
    GameOverStatsSchema(std::string_view levelID, std::string_view stageID, int levelNumber, int stageNumber);

    void SetGameStageOutcome(CompletedStatus status);

    // Each setter from here on writes one key. A key that is never set is absent from the event,
    // and a repeated call replaces the value.
    void SetGameStageItem(std::string_view text) { SetDictValue(Key::GameStageItem, text); }
    void SetGameLevelContext(std::string_view text) { SetDictValue(Key::GameLevelContext, text); }
    void SetGameStageContext(std::string_view text) { SetDictValue(Key::GameStageContext, text); }
    void SetGameStageEnvObjectID(std::string_view text) { SetDictValue(Key::GameStageEnvObjectID, text); }
    void SetGameStageEnvObjectType(std::string_view text) { SetDictValue(Key::GameStageEnvObjectType, text); }
    void SetGameStagePlayerObjectID(std::string_view text) { SetDictValue(Key::GameStagePlayerObjectID, text); }
    void SetGameStagePlayerObjectType(std::string_view text) { SetDictValue(Key::GameStagePlayerObjectType, text); }
    void SetGameStageRewardID(std::string_view text) { SetDictValue(Key::GameStageRewardID, text); }
    void SetGameStageRewardType(std::string_view text) { SetDictValue(Key::GameStageRewardType, text); }
    void SetGameLevelType(std::string_view text) { SetDictValue(Key::GameLevelType, text); }
    void SetGameStageType(std::string_view text) { SetDictValue(Key::GameStageType, text); }
    void SetGameStagePlayerObjectHealth(int value) { SetDictValue(Key::GameStagePlayerObjectHealth, value); }
    void SetGameStageCount(int value) { SetDictValue(Key::GameStageCount, value); }
    // Replaces and does not add: 10 and then 25 leaves 25.
    void SetGameStageScore(int value) { SetDictValue(Key::GameStageScore, value); }
    void SetGameStagePlayerObjectCount(int value) { SetDictValue(Key::GameStagePlayerObjectCount, value); }
    void SetGameStageEnvObjectCount(int value) { SetDictValue(Key::GameStageEnvObjectCount, value); }
    void SetGameStagePosition(int value) { SetDictValue(Key::GameStagePosition, value); }
    void SetGameStageEnvObjectDamage(int value) { SetDictValue(Key::GameStageEnvObjectDamage, value); }
    void SetGameStageEnvObjectHealth(int value) { SetDictValue(Key::GameStageEnvObjectHealth, value); }
    void SetGameStageRewardUsed(bool used) { SetDictValue(Key::GameStageRewardUsed, used); }
    // An int argument is widened to 64 bits by the parameter, before SetDictValue checks the exact
    // type.
    void SetGameStageDuration(std::int64_t value) { SetDictValue(Key::GameStageDuration, value); }
    void SetGameStageProgression(float value) { SetDictValue(Key::GameStageProgression, value); }
    void SetGameStageDistance(float value) { SetDictValue(Key::GameStageDistance, value); }

    // These two getters let a caller build up a total: read 30, then set 30 + 12 = 42. They give 0
    // while the key is unset, so the first addition needs no special case, but an unset key cannot
    // be told from a stored zero.
    int GameStageEnvObjectDamage() const { return GetDictValue(Key::GameStageEnvObjectDamage); }
    int GameStageEnvObjectHealth() const { return GetDictValue(Key::GameStageEnvObjectHealth); }

    // A fixed text, so the events of this class share one join id whatever their level or stage.
    // Only the id found under it is put into the event, not this text.
    std::string GetUniqueKeyForJoin() const override { return "LmAnalytics.Analytics.GameOverStatsSchema"; }
};

/// A balance changed.
class CurrencyTransactionSchema final : public ClosedSchema {
public:
    // CurrencyName tests for HARD alone, so a further type would be named as a soft currency until
    // it is handled there.
    enum class CurrencyType { SOFT, HARD };

    /// The code tells soft currencies apart, and may be empty.
    CurrencyTransactionSchema(CurrencyType currencyType, std::string_view currencyCode, std::int64_t currencyValue,
                              std::int64_t newBalance, std::string_view description);
};

/// The player was given an item.
class GameItemSchema final : public ClosedSchema {
public:
    GameItemSchema(std::string_view itemID, int quantity, std::string_view context);
};

/// A purchase for real money went through.
class IAPCompleteSchema final : public ClosedSchema {
public:
    IAPCompleteSchema(std::string_view productCode, std::string_view currencyCode, float price);
};

/// A purchase for real money did not go through.
class IAPFailedSchema final : public ClosedSchema {
public:
    // The error comes second here, where IAPCompleteSchema takes the currency. Both are string
    // views, so the compiler does not notice a swap.
    IAPFailedSchema(std::string_view productCode, std::string_view error, std::string_view currencyCode, float price);
};

} // namespace LmAnalytics
