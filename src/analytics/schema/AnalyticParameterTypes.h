/*
 * Defines the vocabulary of schema events as compile-time constants, grouped by value type: text,
 * 32-bit and 64-bit integers, float, double and bool. The value type is part of the constant's C++
 * type, so code that takes a key can reject or convert a value while compiling. Nothing here holds
 * a value; a schema pairs a key with one when it fills in an event. Because the constants are
 * inline, all sources that include them share one object per key. Renaming a constant affects only
 * the code, whereas changing its text or group alters what is sent.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The keys of schema events. The receiving end relies on each one's name and on its type.
namespace LmAnalytics::AnalyticParameterTypes {

/// A wire name, and the one type of value that it accepts.
template <class T>
struct Parameter {
    using Type = T;

    // Only a view, so the characters must outlive the key. The constants below use string
    // literals, which last for the whole program.
    std::string_view name;
};

using Text = Parameter<std::string>;
using Int = Parameter<std::int32_t>;
using Long = Parameter<std::int64_t>;
using Float = Parameter<float>;
using Double = Parameter<double>;
using Bool = Parameter<bool>;

inline constexpr Text AppActionContext{"app_action_context"};
inline constexpr Text AppActionID{"app_action_id"};
inline constexpr Text AppActionType{"app_action_type"};
// AdSchema stores the mediator's name under this key.
inline constexpr Text AppAdContext{"app_ad_context"};
inline constexpr Text AppAdCountry{"app_ad_country"};
inline constexpr Text AppAdCurrency{"app_ad_currency"};
inline constexpr Text AppAdData{"app_ad_data"};
inline constexpr Text AppAdGroupID{"app_ad_group_id"};
inline constexpr Text AppAdGroupName{"app_ad_group_name"};
inline constexpr Text AppAdGroupType{"app_ad_group_type"};
inline constexpr Text AppAdID{"app_ad_id"};
inline constexpr Text AppAdImpressionID{"app_ad_impression_id"};
inline constexpr Text AppAdLocation{"app_ad_location"};
// The value is text, so a JSON document goes in as one string and not as a nested table.
inline constexpr Text AppAdMopubJson{"app_ad_mopub_json"};
inline constexpr Text AppAdNetworkName{"app_ad_network_name"};
inline constexpr Text AppAdNetworkPlacementID{"app_ad_network_placement_id"};
inline constexpr Text AppAdPrecision{"app_ad_precision"};
inline constexpr Text AppAdProvider{"app_ad_provider"};
// Its meaning depends on the event: the AdSchema setters store an interaction such as "clicked",
// while XPromoAdSchema stores the type of the ad.
inline constexpr Text AppAdType{"app_ad_type"};
// Shared by the mediation, house ad, touch and impression events, each of which leaves it out when
// the id is empty.
inline constexpr Text AppAdUniqueID{"app_ad_unique_id"};
inline constexpr Text AppAdUnitFormat{"app_ad_unit_format"};
inline constexpr Text AppAdUnitID{"app_ad_unit_id"};
inline constexpr Text AppAdUnitName{"app_ad_unit_name"};
inline constexpr Text AppAdVersion{"app_ad_version"};
inline constexpr Text AppAttributionContext{"app_attribution_context"};
inline constexpr Text AppAttributionType{"app_attribution_type"};
inline constexpr Text AppCampaignID{"app_campaign_id"};
inline constexpr Text AppCampaignTenjinCampaignName{"app_campaign_tenjin_campaign_name"};
inline constexpr Text AppCampaignType{"app_campaign_type"};
inline constexpr Text AppCreativeID{"app_creative_id"};
inline constexpr Text AppCreativeTargetGameID{"app_creative_target_game_id"};
inline constexpr Text AppIAPContext{"app_iap_context"};
inline constexpr Text AppIAPCurrency{"app_iap_currency"};
inline constexpr Text AppIAPID{"app_iap_id"};
inline constexpr Text AppInstallID{"app_install_id"};
inline constexpr Text EventInfoType{"event_info_type"};
// The constant and the wire name are spelled differently; the receiving end sees "event_join_id".
inline constexpr Text EventJointID{"event_join_id"};
inline constexpr Text GameAdvertiserID{"game_advertiser_id"};
inline constexpr Text GameAppsflyerID{"game_appsflyer_id"};
inline constexpr Text GameCurrencyContext{"game_currency_context"};
inline constexpr Text GameCurrencyType{"game_currency_type"};
inline constexpr Text GameDeviceCountry{"game_device_country"};
inline constexpr Text GameDeviceModel{"game_device_model"};
inline constexpr Text GameDeviceOS{"game_device_os"};
inline constexpr Text GameDevicePlatform{"game_device_platform"};
inline constexpr Text GameDeviceProcessorType{"game_device_processor_type"};
inline constexpr Text GameDeviceType{"game_device_type"};
inline constexpr Text GameDeviceVersion{"game_device_version"};
inline constexpr Text GameInfoID{"game_info_id"};
inline constexpr Text GameItemContext{"game_item_context"};
inline constexpr Text GameItemType{"game_item_type"};
inline constexpr Text GameLevelContext{"game_level_context"};
inline constexpr Text GameLevelID{"game_level_id"};
inline constexpr Text GameLevelType{"game_level_type"};
inline constexpr Text GameMLName{"game_ml_name"};
inline constexpr Text GameMLQuestion{"game_ml_question"};
inline constexpr Text GameMLTreatmentGroup{"game_ml_treatment_group"};
// Text, unlike the other keys whose names end in Value, which are 32-bit integers.
inline constexpr Text GameMLValue{"game_ml_value"};
inline constexpr Text GamePlayerID{"game_player_id"};
inline constexpr Text GameSegmentID{"game_segment_id"};
inline constexpr Text GameSessionID{"game_session_id"};
inline constexpr Text GameStageContext{"game_stage_context"};
inline constexpr Text GameStageEnvObjectID{"game_stage_env_object_id"};
inline constexpr Text GameStageEnvObjectType{"game_stage_env_object_type"};
inline constexpr Text GameStageID{"game_stage_id"};
inline constexpr Text GameStageItem{"game_stage_item"};
inline constexpr Text GameStageOutcome{"game_stage_outcome"};
inline constexpr Text GameStagePlayerObjectID{"game_stage_player_object_id"};
inline constexpr Text GameStagePlayerObjectType{"game_stage_player_object_type"};
inline constexpr Text GameStageRewardID{"game_stage_reward_id"};
inline constexpr Text GameStageRewardType{"game_stage_reward_type"};
inline constexpr Text GameStageType{"game_stage_type"};
inline constexpr Text GameVendorID{"game_vendor_id"};

// Integers of this group end at 2,147,483,647. A quantity that can grow past that belongs among
// the Long keys.
inline constexpr Int AppActionValue{"app_action_value"};
inline constexpr Int AppAdGroupPriority{"app_ad_group_priority"};
inline constexpr Int AppAdImpressionsCount{"app_ad_impressions_count"};
inline constexpr Int AppAdPartitionIndex{"app_ad_partition_index"};
inline constexpr Int AppAdStageIndex{"app_ad_stage_index"};
// RewardAdOfferedSchema keeps its running count of offers here.
inline constexpr Int AppAdValue{"app_ad_value"};
inline constexpr Int AppAttributionValue{"app_attribution_value"};
inline constexpr Int AppCampaignImpressionIndex{"app_campaign_impression_index"};
inline constexpr Int EventInfoTimezoneOffset{"event_info_timezone_offset"};
inline constexpr Int GameBootCount{"game_boot_count"};
inline constexpr Int GameDeviceScreenHeight{"game_device_screen_height"};
inline constexpr Int GameDeviceScreenWidth{"game_device_screen_width"};
// With 32 signed bits, a size in bytes would stop just short of 2 GiB, so larger memories need a
// coarser unit.
inline constexpr Int GameDeviceSystemMemory{"game_device_system_memory"};
inline constexpr Int GameItemValue{"game_item_value"};
inline constexpr Int GameLevelValue{"game_level_value"};
inline constexpr Int GameStageBalance{"game_stage_balance"};
inline constexpr Int GameStageCount{"game_stage_count"};
inline constexpr Int GameStageEnvObjectCount{"game_stage_env_object_count"};
inline constexpr Int GameStageEnvObjectDamage{"game_stage_env_object_damage"};
inline constexpr Int GameStageEnvObjectHealth{"game_stage_env_object_health"};
inline constexpr Int GameStagePlayerObjectCount{"game_stage_player_object_count"};
inline constexpr Int GameStagePlayerObjectDamage{"game_stage_player_object_damage"};
inline constexpr Int GameStagePlayerObjectHealth{"game_stage_player_object_health"};
inline constexpr Int GameStagePosition{"game_stage_position"};
inline constexpr Int GameStageScore{"game_stage_score"};
inline constexpr Int GameStageValue{"game_stage_value"};

// The keys of this group take 64-bit integers, for values that may not fit into 32 bits.
inline constexpr Long AppAdLoadTime{"app_ad_load_time"};
inline constexpr Long AppSessionID{"app_session_id"};
// A number, whereas Purchase::transactionID is text, so that field does not fit this key without a
// conversion.
inline constexpr Long AppTransactionID{"app_transaction_id"};
inline constexpr Long EventInfoCreated{"event_info_created"};
inline constexpr Long EventInfoSubmitted{"event_info_submitted"};
inline constexpr Long GameCurrencyAdjustment{"game_currency_adjustment"};
// Wider than GameStageBalance, which is an Int; a large balance that fits here may not fit there.
inline constexpr Long GameCurrencyBalance{"game_currency_balance"};
// A whole number, while the load and settings durations below are Float and can hold fractions.
inline constexpr Long GameStageDuration{"game_stage_duration"};

// The unit appears only in the wire name, which ends in "usd"; the constant does not show it.
inline constexpr Float AppAdBid{"app_ad_bid_usd"};
// The doubled "m" is part of the wire name as well, so correcting the spelling there would create
// a different key.
inline constexpr Float AppAttributionCummulative{"app_attribution_cummulative"};
inline constexpr Float AppCampaignBid{"app_campaign_bid"};
inline constexpr Float AppCampaignLTV{"app_campaign_ltv"};
inline constexpr Float AppCampaignProbability{"app_campaign_probability"};
// A float keeps about seven significant digits, so a price of 4.99 is held as roughly 4.9899998.
// Round it before comparing or displaying.
inline constexpr Float AppIAPPrice{"app_iap_price"};
inline constexpr Float AppUserLTV{"app_user_ltv"};
inline constexpr Float GameDeviceScreenDPI{"game_device_screen_dpi"};
inline constexpr Float GameDeviceScreenSize{"game_device_screen_size"};
inline constexpr Float GameLoadDuration{"game_load_duration"};
inline constexpr Float GameSettingsDuration{"game_settings_duration"};
inline constexpr Float GameStageDistance{"game_stage_distance"};
inline constexpr Float GameStageProgression{"game_stage_progression"};

// The only Double key. Revenue from one impression can be a tiny fraction, and the schema's field
// is a double too, so no digits are lost on the way.
inline constexpr Double AppAdPublisherRevenue{"app_ad_publisher_revenue"};

// For a flag, false and absent are different: a key that was never set does not say false.
inline constexpr Bool AppActionAccepted{"app_action_accepted"};
// Written by the house ad event. The separate "no_fill" event does not set it, as its name already
// says so.
inline constexpr Bool AppAdNoFill{"app_ad_no_fill"};
// Optional for mediation events, which set it through SetSimulated, but always present in a house
// ad event.
inline constexpr Bool AppAdSimulation{"app_ad_simulation"};
inline constexpr Bool GameSettingsReceived{"game_settings_received"};
inline constexpr Bool GameStageRewardUsed{"game_stage_reward_used"};

} // namespace LmAnalytics::AnalyticParameterTypes
