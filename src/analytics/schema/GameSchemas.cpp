/*
 * Builds the events about stages, currencies, items and purchases. Enum values are turned into the
 * words that the stream carries, through tables indexed by the enum or through CurrencyName, and
 * are then stored beside the caller's figures. The figures are stored as given: nothing here
 * checks that an adjustment and a balance agree.
 */
#include "analytics/schema/GameSchemas.h"

#include <array>

namespace LmAnalytics {
namespace {

// Both tables are indexed by enum value, so their order must follow ProgressState and
// CompletedStatus. FAIL is 2 and finds "fail"; a value past the end makes at() throw
// std::out_of_range.
constexpr std::array PROGRESS_NAMES{"start", "complete", "fail"};
constexpr std::array OUTCOME_NAMES{"success", "failed", "retry", "skipped"};

// A soft currency with the code "gems" becomes "soft_currency_gems", and one without a code
// "soft_currency". The code of a hard currency is ignored.
std::string CurrencyName(CurrencyTransactionSchema::CurrencyType type, std::string_view code) {
    if (type == CurrencyTransactionSchema::CurrencyType::HARD) {
        return "hard_currency";
    }
    return code.empty() ? "soft_currency" : "soft_currency_" + std::string(code);
}

} // namespace

GameLevelProgressSchema::GameLevelProgressSchema(int level, int stage, ProgressState progressState)
    : ClosedSchema("game_level_progress") {
    SetDictValue(Key::GameLevelValue, level);
    SetDictValue(Key::GameStageValue, stage);
    SetDictValue(Key::GameStageContext, PROGRESS_NAMES.at(static_cast<std::size_t>(progressState)));
}

ProgressionSchema::ProgressionSchema(std::string_view itemName) : ClosedSchema("progression") {
    SetDictValue(Key::AppActionType, itemName);
}

// Delegates to the default constructor for the event name. Empty IDs leave their keys out, while
// the two numbers are passed on even when they are zero.
GameOverStatsSchema::GameOverStatsSchema(std::string_view levelID, std::string_view stageID, int levelNumber,
                                         int stageNumber)
    : GameOverStatsSchema() {
    SetIfGiven(Key::GameLevelID, levelID);
    SetIfGiven(Key::GameStageID, stageID);
    SetDictValue(Key::GameLevelValue, levelNumber);
    SetDictValue(Key::GameStageValue, stageNumber);
}

// The outcome is one key in the table, so a second call replaces the first: FAILED and then RETRY
// leaves "retry".
void GameOverStatsSchema::SetGameStageOutcome(CompletedStatus status) {
    SetDictValue(Key::GameStageOutcome, OUTCOME_NAMES.at(static_cast<std::size_t>(status)));
}

CurrencyTransactionSchema::CurrencyTransactionSchema(CurrencyType currencyType, std::string_view currencyCode,
                                                     std::int64_t currencyValue, std::int64_t newBalance,
                                                     std::string_view description)
    : ClosedSchema("currency_transaction") {
    SetDictValue(Key::GameCurrencyType, CurrencyName(currencyType, currencyCode));
    SetDictValue(Key::GameCurrencyAdjustment, currencyValue);
    SetDictValue(Key::GameCurrencyBalance, newBalance);
    SetDictValue(Key::GameCurrencyContext, description);
}

GameItemSchema::GameItemSchema(std::string_view itemID, int quantity, std::string_view context)
    : ClosedSchema("game_item") {
    SetDictValue(Key::GameItemType, itemID);
    SetDictValue(Key::GameItemValue, quantity);
    SetDictValue(Key::GameItemContext, context);
}

IAPCompleteSchema::IAPCompleteSchema(std::string_view productCode, std::string_view currencyCode, float price)
    : ClosedSchema("iap_complete") {
    SetDictValue(Key::AppIAPID, productCode);
    SetDictValue(Key::AppIAPCurrency, currencyCode);
    SetDictValue(Key::AppIAPPrice, price);
}

IAPFailedSchema::IAPFailedSchema(std::string_view productCode, std::string_view error, std::string_view currencyCode,
                                 float price)
    : ClosedSchema("iap_failed") {
    SetDictValue(Key::AppIAPID, productCode);
    // The error text takes the context key, which a completed purchase does not set.
    SetDictValue(Key::AppIAPContext, error);
    SetDictValue(Key::AppIAPCurrency, currencyCode);
    SetDictValue(Key::AppIAPPrice, price);
}

} // namespace LmAnalytics
