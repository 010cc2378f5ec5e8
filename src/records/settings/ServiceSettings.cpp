/*
 * Ties the keys of the service settings to their fields: store, subscription, prompts,
 * notifications, caches and analytics. Each type lists its own fields through pointers to members,
 * so nothing here reads a value or needs a live object. Types that hold other settings objects,
 * such as the sampling lists, map only the container, and the element type supplies its own keys.
 * The quoted strings are the contract with the data, so they must keep their exact spelling and
 * case even if a field is renamed.
 */
#include "records/settings/ServiceSettings.h"

#include "records/model/ServerObjectMappings.h"

void MarketSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("noAdsClientID", &MarketSettings::noAdsClientID);
}

void SubscriptionSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("subscriptionProductClientIDWeekly", &SubscriptionSettings::subscriptionProductClientIDWeekly);
    keys.Add("subscriptionProductClientIDMonthly", &SubscriptionSettings::subscriptionProductClientIDMonthly);
    keys.Add("subscriptionInventoryItemClientID", &SubscriptionSettings::subscriptionInventoryItemClientID);
    // Each platform has its own switch. MarketExtension::GetSubscriptionEnabled reads only the
    // Android one, so changing this one does not affect its answer.
    keys.Add("subscriptionEnabledIOS", &SubscriptionSettings::subscriptionEnabledIOS);
    keys.Add("subscriptionEnabledAndroid", &SubscriptionSettings::subscriptionEnabledAndroid);
    // The first and loop groups count the same three things: boots, boots of this version, and
    // games. A change to one group usually has a counterpart in the other.
    keys.Add("firstShowAfterXBoots", &SubscriptionSettings::firstShowAfterXBoots);
    keys.Add("firstShowAfterXBootsThisVersion", &SubscriptionSettings::firstShowAfterXBootsThisVersion);
    keys.Add("firstShowAfterXGames", &SubscriptionSettings::firstShowAfterXGames);
    keys.Add("loopShowAfterXBoots", &SubscriptionSettings::loopShowAfterXBoots);
    keys.Add("loopShowAfterXBootsThisVersion", &SubscriptionSettings::loopShowAfterXBootsThisVersion);
    keys.Add("loopShowAfterXGames", &SubscriptionSettings::loopShowAfterXGames);
    keys.Add("privacyAndTermsLink", &SubscriptionSettings::privacyAndTermsLink);
    // Counted in days, so it must not be mixed with the millisecond fields without converting: 7
    // days are 604,800,000 ms.
    keys.Add("trialPeriodLength", &SubscriptionSettings::trialPeriodLength);
}

void RatingsSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("enabled", &RatingsSettings::enabled);
    keys.Add("native", &RatingsSettings::native);
    // At the starting value of 4, ratings of 4 and 5 lead to the store page and a 3 leads to
    // feedback.
    keys.Add("ratingReviewThreshold", &RatingsSettings::ratingReviewThreshold);
    keys.Add("showAfterXGames", &RatingsSettings::showAfterXGames);
}

void Links::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("appstoreIOSURL", &Links::appstoreIOSURL);
    keys.Add("appstoreAndroidURL", &Links::appstoreAndroidURL);
    keys.Add("publishingLink", &Links::publishingLink);
    keys.Add("publishingBannerURI", &Links::publishingBannerURI);
}

void WebImageSettings::AddMappings(ServerObjectMappings& keys) const {
    // Needs its 64 bits: 30 days are 2,592,000,000 ms, more than an int can hold.
    keys.Add("imageCacheTimeout", &WebImageSettings::imageCacheTimeout);
}

void LoadGameSettings::AddMappings(ServerObjectMappings& keys) const {
    // Starts at 1000, so the wait is one second unless the settings change it.
    keys.Add("timeoutOnSubsequentBoots", &LoadGameSettings::timeoutOnSubsequentBoots);
}

void ForceConnectionSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("showAfterXBoots", &ForceConnectionSettings::showAfterXBoots);
    keys.Add("showAfterXSessions", &ForceConnectionSettings::showAfterXSessions);
    keys.Add("showAfterXGames", &ForceConnectionSettings::showAfterXGames);
    // Starts false while the three thresholds start at 0, so this switch alone keeps a default
    // object from blocking play.
    keys.Add("enabled", &ForceConnectionSettings::enabled);
}

void PushNotificationSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("registerForNotifications", &PushNotificationSettings::registerForNotifications);
    keys.Add("bootsRequired", &PushNotificationSettings::bootsRequired);
    keys.Add("sessionsRequired", &PushNotificationSettings::sessionsRequired);
    keys.Add("playsRequired", &PushNotificationSettings::playsRequired);
}

void PushNotificationInfo::AddMappings(ServerObjectMappings& keys) const {
    // The capital S is part of the key. The value is 64-bit, which leaves room for delays of
    // several weeks.
    keys.Add("timeInMilliSeconds", &PushNotificationInfo::timeInMilliSeconds);
    keys.Add("title", &PushNotificationInfo::title);
    keys.Add("message", &PushNotificationInfo::message);
}

void OrvikSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("productCodeForLocaleIOS", &OrvikSettings::productCodeForLocaleIOS);
}

void MutationHistorySettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("defaultTimeOut", &MutationHistorySettings::defaultTimeOut);
    keys.Add("defaultPositiveMutationsCount", &MutationHistorySettings::defaultPositiveMutationsCount);
}

void LmIDFASettings::AddMappings(ServerObjectMappings& keys) const {
    // The one switch here that starts false; the other six start true. It takes effect together
    // with enabled, so turning that off also cancels the delay.
    keys.Add("delayGDPRshow", &LmIDFASettings::delayGDPRshow);
    keys.Add("enabled", &LmIDFASettings::enabled);
    keys.Add("showOnBoot", &LmIDFASettings::showOnBoot);
    keys.Add("softForceAccept", &LmIDFASettings::softForceAccept);
    keys.Add("showSoftMessage", &LmIDFASettings::showSoftMessage);
    keys.Add("useLumoraStyleOnSoft", &LmIDFASettings::useLumoraStyleOnSoft);
    keys.Add("showOnOldOS", &LmIDFASettings::showOnOldOS);
}

void AnalyticsSamplingSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("orvikMandatoryEvents", &AnalyticsSamplingSettings::orvikMandatoryEvents);
    // A list of shared pointers, with each element described by List::AddMappings below.
    keys.Add("samplingLists", &AnalyticsSamplingSettings::samplingLists);
}

void AnalyticsSamplingSettings::List::AddMappings(ServerObjectMappings& keys) const {
    // Starts false, so a list blocks its events unless it is marked as allowing them. One list
    // covers every pairing of its providers and events: two providers and three events make six
    // rules.
    keys.Add("isWhiteList", &List::isWhiteList);
    keys.Add("providers", &List::providers);
    keys.Add("events", &List::events);
}

void FirehoseSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("enabled", &FirehoseSettings::enabled);
    keys.Add("countToSend", &FirehoseSettings::countToSend);
    // May stay empty even when the provider is enabled, since empty selects the built-in address.
    keys.Add("apiEndPoint", &FirehoseSettings::apiEndPoint);
}
