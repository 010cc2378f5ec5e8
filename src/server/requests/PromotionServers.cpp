/*
 * Builds and queues the requests for cross-promotion, house ads and impression revenue. The
 * options classes add their own arguments to those of BaseOptions, and the two fetching servers
 * tie replies to their delegates with Tell. Only cross-promotion is cached to disk. The revenue
 * report is a POST with null callbacks, so its sender learns nothing of the outcome.
 */
#include "server/requests/PromotionServers.h"

#include "core/utils/Application.h"

void CrossPromotionRequest::RequestCrossPromotion(const BaseOptions& options, ErrorCallback error,
                                                  ReplyCallback success, ReplyCallback cache) {
    options.Queue({.endpoint = "cross-promotion", .cacheToDisk = true}, error, success, cache);
}

void XPromoRequest::XPromoOptions::UpdateArgs(Json::Table& args) const {
    // The override replaces the base version, so the common arguments would be lost without this
    // call.
    BaseOptions::UpdateArgs(args);
    args["lumora_sdk_version"] = m_lumoraSDKVersion;
}

void XPromoRequest::RequestXPromo(const XPromoOptions& options, ErrorCallback error, ReplyCallback success,
                                  ReplyCallback cache) {
    options.Queue({.endpoint = "xpromo/query"}, error, success, cache);
}

void AdsRequests::ImpressionRevenueDataOptions::UpdateArgs(Json::Table& args) const {
    BaseOptions::UpdateArgs(args);
    args["vendor_id"] = VendorID::Get();
    args["ildr_response"] = m_jsonRepresentation;
    // Read when the arguments are built and not when the options are created, so it moves on if
    // they are built later.
    args["device_time_ms"] = Engine::Time::EpochMilliseconds();
    args["client_unique_id"] = m_uniqueID;
}

void AdsRequests::ImpressionRevenueData(const ImpressionRevenueDataOptions& options, ErrorCallback error,
                                        ReplyCallback success) {
    options.Queue({.method = "POST", .endpoint = "mopub-impressions"}, error, success);
}

void CrossPromotionServer::GetCrossPromotion(int cacheTimeout) {
    CrossPromotionRequest::RequestCrossPromotion(
        CachedFor(cacheTimeout), Tell(m_delegate, &IDelegate::GetCrossPromotionFailed),
        Tell(m_delegate, &IDelegate::GetCrossPromotionSuccess), Tell(m_delegate, &IDelegate::GetCrossPromotionCache));
}

void XPromoServer::GetXPromo(const std::string& lumoraSDKVersion) {
    // The constructor sets only the SDK version, so the cache time stays at the default of
    // BaseOptions.
    XPromoRequest::RequestXPromo(XPromoRequest::XPromoOptions(lumoraSDKVersion),
                                 Tell(m_delegate, &IDelegate::GetXPromoFromServerFail),
                                 Tell(m_delegate, &IDelegate::GetXPromoFromServerSuccess),
                                 Tell(m_delegate, &IDelegate::GetXPromoCacheFromServer));
}

void AdsServer::SendImpressionRevenueData(const std::string& jsonRepresentation, const std::string& uniqueID) {
    AdsRequests::ImpressionRevenueData({jsonRepresentation, uniqueID}, nullptr, nullptr);
}
