/*
 * Sends the consent answers and the analytics events, both through Upload, which gives them the
 * same flags for retry and freeze. The options classes turn their data into arguments when
 * UpdateArgs runs, on top of those of the base class.
 */
#include "server/requests/Uploads.h"

namespace {

ServerRequest Upload(std::string method, std::string endpoint, std::string action = {}) {
    return {.method = std::move(method),
            .endpoint = std::move(endpoint),
            .action = std::move(action),
            .retryRequestFromDisk = true,
            .ignoreFrozenRequestsFlag = true};
}

} // namespace

void Requests::GDPR::GDPROptions::UpdateArgs(Json::Table& args) const {
    BaseOptions::UpdateArgs(args);
    Json::List consents;
    for (const auto& element : m_consentList) {
        consents.emplace_back(element->GenerateHashTable(true));
    }
    args["consent_list"] = std::move(consents);
}

// The options come by value, so resetting the group and the cache time here leaves the caller's
// copy as it was.
void Requests::GDPR::Update(GDPROptions options, ErrorCallback error, ReplyCallback success, ReplyCallback cache) {
    options.requestGroupId.clear();
    options.cacheTimeOut = 0;
    options.Queue(Upload("PUT", "gdpr", "consent"), error, success, cache);
}

void GDPRServer::UpdateGDPRAgreed(const std::string& version, bool agreed, std::int64_t time) {
    const auto element = std::make_shared<GDPRConsentRecord::Element>();
    element->consentID = version;
    element->status = agreed ? "consented" : "refused";
    element->deviceTime = time;
    Requests::GDPR::Update(Requests::GDPR::GDPROptions({element}), nullptr, nullptr, nullptr);
}

void ServerAnalytics::AnalyticsOptions::UpdateArgs(Json::Table& args) const {
    BaseOptions::UpdateArgs(args);
    args["events"] = m_events;
    // The key is left out rather than sent as false.
    if (m_forceRecordAnalytics) {
        args["force_record_analytics"] = true;
    }
}

void ServerAnalytics::Send(const AnalyticsOptions& options, ErrorCallback error, ReplyCallback success) {
    options.Queue(Upload("POST", "analytics_events"), error, success);
}
