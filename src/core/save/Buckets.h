/*
 * Each struct pairs the preference key of one stored record with the texts of the values in it and
 * hands both to BucketBase, which does the loading, saving and merging. BucketBase keeps only
 * views of them, which works because the constants are literals that last as long as the program.
 * AddKeys files the listed texts in a map from key to bucket, so a text may belong to one bucket
 * only. No struct here overrides a hook or ignores a key, so a server's copy only fills in values
 * that a bucket lacks.
 */
#pragma once

#include "core/save/BucketBase.h"

// The framework's buckets. Readers name a key by its constant, as in `Lumora::GetBool(BucketRating::RATING_SHOWN)`.
// The texts are in players' saves and must never change.

struct BucketDevice final : BucketBase {
    // A constant must also stand in the constructor's list, since AddKeys goes through that list
    // alone.
    static constexpr std::string_view VENDOR_ID = "vendor_id";

    // The first argument names the whole record in the preferences. With another text,
    // LoadFromDisk would no longer find the values stored under this one.
    BucketDevice() : BucketBase("BUCKET_DEVICE", {VENDOR_ID}) {}
};

struct BucketUseStats final : BucketBase {
    static constexpr std::string_view SESSION_COUNT = "stats_session_count";
    static constexpr std::string_view BOOT_COUNT = "stats_boot_count";
    static constexpr std::string_view INSTALL_TIME = "stats_install_time";
    // Begins with the whole text of SESSION_COUNT but is a separate entry, because the key map
    // compares complete texts.
    static constexpr std::string_view SESSION_COUNT_THIS_VERSION = "stats_session_count_this_version";
    static constexpr std::string_view BOOT_COUNT_THIS_VERSION = "stats_boot_count_this_version";
    static constexpr std::string_view SESSION_FINISHED_TIME_STAMP = "stats_session_finished_time_stamp";
    // From here on the texts lack the "stats_" prefix of those above. They are stored that way, so
    // the difference must stay.
    static constexpr std::string_view ACCUMULATIVE_SESSION_TIME = "accumulative_session_time";
    static constexpr std::string_view TOTAL_NUMBER_OF_PLAYS = "total_number_of_plays";
    static constexpr std::string_view INTERSTITIALS_WATCHED = "interstitials_watched";
    static constexpr std::string_view CURRENT_INSTALL_VERSION = "current_install_version";
    static constexpr std::string_view ORIGINAL_INSTALL_VERSION = "original_install_version";

    // The order of the list has no effect on the record; it only declares the keys.
    BucketUseStats()
        : BucketBase("BUCKET_USE_STATS",
                     {SESSION_COUNT, BOOT_COUNT, INSTALL_TIME, SESSION_COUNT_THIS_VERSION, BOOT_COUNT_THIS_VERSION,
                      SESSION_FINISHED_TIME_STAMP, ACCUMULATIVE_SESSION_TIME, TOTAL_NUMBER_OF_PLAYS,
                      INTERSTITIALS_WATCHED, CURRENT_INSTALL_VERSION, ORIGINAL_INSTALL_VERSION}) {}
};

// SetValue ignores tables and lists, so settings with several parts have to be encoded as a text
// to fit under this one key.
struct BucketDebug final : BucketBase {
    static constexpr std::string_view DEBUGGER_SETTINGS = "debugger_settings";

    BucketDebug() : BucketBase("BUCKET_DEBUG", {DEBUGGER_SETTINGS}) {}
};

// A merge treats each key on its own: a bucket that holds level 7 but no stage keeps the 7 and
// takes the server's stage.
struct BucketGameCore final : BucketBase {
    static constexpr std::string_view LEVEL_INDEX = "progress_manager_level_index";
    static constexpr std::string_view STAGE_INDEX = "progress_manager_stage_index";

    BucketGameCore() : BucketBase("BUCKET_GAME_CORE", {LEVEL_INDEX, STAGE_INDEX}) {}
};

// Look-ups are case-sensitive, so these texts in capitals must be matched exactly.
struct BucketCore final : BucketBase {
    static constexpr std::string_view IDFA_HARD_ANSWERED = "IDFA_HARD_ANSWERED";
    static constexpr std::string_view IDFA_HARD_ACCEPTED = "IDFA_HARD_ACCEPTED";

    BucketCore() : BucketBase("BUCKET_CORE", {IDFA_HARD_ANSWERED, IDFA_HARD_ACCEPTED}) {}
};

struct BucketAds final : BucketBase {
    static constexpr std::string_view ADS_WATCHED = "ads_watched";
    static constexpr std::string_view FREE_NO_ADS_TIME = "free_no_ads_time";
    // SetValue ignores a JSON bool, so a flag has to arrive as an integer, a finite float or a
    // text.
    static constexpr std::string_view HAS_PURCHASED_NO_ADS = "has_purchased_no_ads";
    // The constant may be renamed, as only its text is stored.
    static constexpr std::string_view CUSTOM_AD = "custom_firebase_ad";

    BucketAds() : BucketBase("BUCKET_ADS", {ADS_WATCHED, FREE_NO_ADS_TIME, HAS_PURCHASED_NO_ADS, CUSTOM_AD}) {}
};

// Both texts end in an underscore because a suffix follows them. The bucket stores each full key
// as a value of its own.
struct BucketGDPR final : BucketBase {
    static constexpr std::string_view AGREED = "agreed_";
    static constexpr std::string_view TIME_AGREED = "time_agreed_";

    // This record is stored without the "BUCKET_" prefix, and adding one would cut it off from
    // existing saves.
    BucketGDPR() : BucketBase("GDPR", {AGREED, TIME_AGREED}) {}
};

struct BucketProducts final : BucketBase {
    static constexpr std::string_view UPGRADE_RESTORE_REQUIRED = "upgrade_restore_required";
    // Takes a suffix, unlike the key above, which is complete as it stands.
    static constexpr std::string_view VIDEO_REWARD_KEY = "VIDEO_REWARD_KEY_";

    BucketProducts() : BucketBase("BUCKET_PRODUCTS", {UPGRADE_RESTORE_REQUIRED, VIDEO_REWARD_KEY}) {}
};

// A value that was never set is absent, and GetValue gives null for it, so a reader can tell
// "never" from a stored 0.
struct BucketSpecialOffer final : BucketBase {
    static constexpr std::string_view LAST_OFFER_TIME = "last_offer_time";
    static constexpr std::string_view REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN = "repeat_cooldown_boots_at_last_shown";
    static constexpr std::string_view REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN = "repeat_cooldown_sessions_at_last_shown";
    static constexpr std::string_view REPEAT_COOLDOWN_LAST_SHOWN_TIME = "repeat_cooldown_last_shown_time";
    static constexpr std::string_view REPEAT_SHOWN_COUNT = "repeat_shown_count";

    BucketSpecialOffer()
        : BucketBase("BUCKET_SPECIAL_OFFER",
                     {LAST_OFFER_TIME, REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN, REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN,
                      REPEAT_COOLDOWN_LAST_SHOWN_TIME, REPEAT_SHOWN_COUNT}) {}
};

struct BucketSubscription final : BucketBase {
    static constexpr std::string_view BOOT_POPUP_TIMES_SHOWN = "BOOT_POPUP_TIMES_SHOWN";
    static constexpr std::string_view BOOT_POPUP_BOOT_COUNT_LAST_SHOWN = "BOOT_POPUP_BOOT_COUNT_LAST_SHOWN";
    static constexpr std::string_view GAME_POPUP_TIMES_SHOWN = "GAME_POPUP_TIMES_SHOWN";

    // The preference key is plural although the struct's name is not.
    BucketSubscription()
        : BucketBase("BUCKET_SUBSCRIPTIONS",
                     {BOOT_POPUP_TIMES_SHOWN, BOOT_POPUP_BOOT_COUNT_LAST_SHOWN, GAME_POPUP_TIMES_SHOWN}) {}
};

struct BucketCrossPromotion final : BucketBase {
    static constexpr std::string_view INTERSTITIAL_BOOT_COUNTER = "interstitial_boot_counter";
    static constexpr std::string_view INTERSTITIAL_BOOT_FIRST = "interstitial_boot_first";
    static constexpr std::string_view INTERSTITIAL_SHOWN_TIMESTAMP = "interstitial_shown_timestamp";
    // Nothing in the bucket ends this value with the session: once saved, it comes back with
    // LoadFromDisk until it is set again or deleted.
    static constexpr std::string_view INTERSTITIAL_SHOWN_THIS_SESSION = "interstitial_shown_this_session";
    static constexpr std::string_view BANNER_FIRST = "banner_first";
    static constexpr std::string_view BANNER_COUNTER = "banner_counter";
    static constexpr std::string_view LOCATION_HASH = "CrossPromotionLocHash";
    static constexpr std::string_view LOCATION_INDEX = "CrossPromotionLocIndex";
    static constexpr std::string_view LOCATION_DAY = "CrossPromotionLocDay";

    BucketCrossPromotion()
        : BucketBase("BUCKET_CROSS_PROMOTION",
                     {INTERSTITIAL_BOOT_COUNTER, INTERSTITIAL_BOOT_FIRST, INTERSTITIAL_SHOWN_TIMESTAMP,
                      INTERSTITIAL_SHOWN_THIS_SESSION, BANNER_FIRST, BANNER_COUNTER, LOCATION_HASH, LOCATION_INDEX,
                      LOCATION_DAY}) {}
};

struct BucketXPromo final : BucketBase {
    static constexpr std::string_view IMPRESSIONS_COUNT = "impressions_count";
    static constexpr std::string_view CAMPAIGN_INDEX = "campaign_index_";
    // Begins with the text of CAMPAIGN_INDEX, whose suffixes must therefore not start with
    // "timestamp_": "campaign_index_" plus "timestamp_5" is the same key as this text plus "5".
    static constexpr std::string_view CAMPAIGN_INDEX_TIMESTAMP = "campaign_index_timestamp_";

    BucketXPromo() : BucketBase("BUCKET_XPROMO", {IMPRESSIONS_COUNT, CAMPAIGN_INDEX, CAMPAIGN_INDEX_TIMESTAMP}) {}
};

struct BucketAudio final : BucketBase {
    static constexpr std::string_view MUSIC_ENABLED = "MUSIC_ENABLED";
    static constexpr std::string_view SFX_ENABLED = "SFX_ENABLED";

    // Another record without the "BUCKET_" prefix.
    BucketAudio() : BucketBase("Audio", {MUSIC_ENABLED, SFX_ENABLED}) {}
};

// Even a single value gets its own record, so changing it does not make another bucket encode and
// write its data.
struct BucketRating final : BucketBase {
    static constexpr std::string_view RATING_SHOWN = "RATING_SHOWN";

    BucketRating() : BucketBase("BUCKET_RATING", {RATING_SHOWN}) {}
};

struct BucketHaptic final : BucketBase {
    static constexpr std::string_view HAPTIC_ENABLED = "haptic_enabled";

    // The record's name ends in "_MANAGER", which the struct's name does not show.
    BucketHaptic() : BucketBase("BUCKET_HAPTIC_MANAGER", {HAPTIC_ENABLED}) {}
};

// A group that is already held survives a merge: with 1 here and 2 on the server, 1 stays.
struct BucketClientAB final : BucketBase {
    static constexpr std::string_view AB_TEST_GROUP = "AB_TEST_GROUP";

    BucketClientAB() : BucketBase("BUCKET_CLIENT_AB", {AB_TEST_GROUP}) {}
};

// BucketBase does not check the two values against each other, so keeping them consistent is up to
// the code that sets them.
struct BucketAnalyticsProviderLocalStorage final : BucketBase {
    static constexpr std::string_view ITEM_COUNT = "item_count";
    static constexpr std::string_view ITEM_JSON = "item_json";

    BucketAnalyticsProviderLocalStorage()
        : BucketBase("BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE", {ITEM_COUNT, ITEM_JSON}) {}
};

// DeleteAll removes this marker too, after which it reads as if it had never been set.
struct BucketAnalytics final : BucketBase {
    static constexpr std::string_view SENT_PLAYER_INSTALL_EVENT = "sent_player_install_event";

    BucketAnalytics() : BucketBase("BUCKET_ANALYTICS", {SENT_PLAYER_INSTALL_EVENT}) {}
};

struct BucketAttribution final : BucketBase {
    static constexpr std::string_view MIGRATED = "migrated_to_appsflyer";
    static constexpr std::string_view TOTAL_IMPRESSIONS = "attr_total_impressions";
    // An infinite or NaN amount is ignored by SetValue, and the previous total stays.
    static constexpr std::string_view TOTAL_REVENUE = "attr_total_revenue";
    static constexpr std::string_view CURRENT_CV = "current_cv";
    static constexpr std::string_view REVENUE_SINCE_LAST_CV_UPDATE = "revenue_since_last_cv_update";

    BucketAttribution()
        : BucketBase("BUCKET_ATTRIBUTION",
                     {MIGRATED, TOTAL_IMPRESSIONS, TOTAL_REVENUE, CURRENT_CV, REVENUE_SINCE_LAST_CV_UPDATE}) {}
};

// For a game to add through its SaveDataInterface.

struct BucketBank final : BucketBase {
    // The spelling "ammount" is part of the stored key; with another, existing amounts would not
    // be found.
    static constexpr std::string_view CURRENCY_AMOUNT = "bank_currency_ammount";
    static constexpr std::string_view CURRENCY_GIFT_REGISTRATION = "bank_currency_gift_registration";

    BucketBank() : BucketBase("BUCKET_BANK", {CURRENCY_AMOUNT, CURRENCY_GIFT_REGISTRATION}) {}
};

// A higher index on the server does not replace the one held here, as nothing in this struct calls
// CompareKeysGreater.
struct BucketMission final : BucketBase {
    static constexpr std::string_view CURRENT_QUEST_INDEX = "current_quest_index";

    BucketMission() : BucketBase("BUCKET_MISSION", {CURRENT_QUEST_INDEX}) {}
};

// Before the first change the key is absent rather than off, so the default is the reader's to
// choose.
struct BucketPalette final : BucketBase {
    static constexpr std::string_view COLOR_BLIND_ON = "COLOR_BLIND_ON";

    BucketPalette() : BucketBase("BUCKET_PALETTE", {COLOR_BLIND_ON}) {}
};

// The values share one record, so a change to a single one makes SaveToDisk encode and compress
// them all again.
struct BucketQuests final : BucketBase {
    static constexpr std::string_view QUEST_COMPLETE = "questComplete";
    static constexpr std::string_view QUEST_ACTIVE = "questActive";
    static constexpr std::string_view SUB_QUEST_COMPLETE = "subQuestComplete";
    static constexpr std::string_view SUB_QUEST_STEP = "subQuestStep";
    static constexpr std::string_view ELEMENT_IS_RUNNING = "elementIsRunning";
    static constexpr std::string_view OBJECTIVE_ACCUMULATION = "objectiveAccumulation";

    BucketQuests()
        : BucketBase("BUCKET_QUESTS", {QUEST_COMPLETE, QUEST_ACTIVE, SUB_QUEST_COMPLETE, SUB_QUEST_STEP,
                                       ELEMENT_IS_RUNNING, OBJECTIVE_ACCUMULATION}) {}
};
