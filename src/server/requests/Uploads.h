#pragma once

#include "records/documents/Player.h"
#include "server/requests/BaseServer.h"

// What is sent here ignores the freeze and waits in the cache file until it has been answered.

/// The upload of consent answers.
namespace Requests::GDPR {

class GDPROptions : public BaseOptions {
public:
    explicit GDPROptions(std::vector<std::shared_ptr<GDPRConsentRecord::Element>> consentList)
        : m_consentList(std::move(consentList)) {}

    void UpdateArgs(Json::Table& args) const override;

private:
    std::vector<std::shared_ptr<GDPRConsentRecord::Element>> m_consentList;
};

/// Takes no group and no cache time from the options.
void Update(GDPROptions options, ErrorCallback error, ReplyCallback success, ReplyCallback cache);

} // namespace Requests::GDPR

/// Tells the server how the player answered a version of the privacy text. Times are epoch milliseconds.
class GDPRServer : public BaseServer {
public:
    GDPRServer() : BaseServer("GDPRServer") {}

    void UpdateGDPRAgreed(const std::string& version, bool agreed, std::int64_t time);
    void UpdatePrivacyPolicyAgreed(const std::string& version, bool agreed, std::int64_t time) {
        UpdateGDPRAgreed(version, agreed, time);
    }
};

/// The upload of a batch of named analytics events.
namespace ServerAnalytics {

class AnalyticsOptions : public BaseOptions {
public:
    AnalyticsOptions(Json::List events, bool forceRecordAnalytics)
        : m_events(std::move(events)), m_forceRecordAnalytics(forceRecordAnalytics) {}

    void UpdateArgs(Json::Table& args) const override;

private:
    Json::List m_events;
    bool m_forceRecordAnalytics;
};

void Send(const AnalyticsOptions& options, ErrorCallback error = nullptr, ReplyCallback success = nullptr);

} // namespace ServerAnalytics
