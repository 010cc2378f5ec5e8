#pragma once

#include "core/facade/ServerAccess.h"
#include "records/RecordTables.h"
#include "server/Server.h"
#include "support/OnlineHarness.h"

namespace Testing {

inline Server& Client() {
    return Vovaduva::Server()->GetServer();
}

/// What became of a request.
struct Outcome {
    int Endings() const { return static_cast<int>(replies.size() + errors.size()); }
    int Code() const { return *Json::Find<std::int32_t>(errors.at(0), "code"); }

    std::vector<ServerCache::Reply> replies;
    std::vector<ServerCache::Reply> cached;
    std::vector<Json::Table> errors;
};

inline std::shared_ptr<Outcome> Ask(Server::Request request, std::int64_t cacheTimeout = 0, float timeout = -1) {
    auto outcome = std::make_shared<Outcome>();
    Vovaduva::Server()->AddRequest(
        std::move(request), {}, [outcome](const Json::Table& error) { outcome->errors.push_back(error); },
        [outcome](const auto& reply) { outcome->replies.push_back(reply); },
        [outcome](const auto& reply) { outcome->cached.push_back(reply); }, cacheTimeout, timeout);
    return outcome;
}

/// A script that answers with these resources.
inline StandIn::Script Answer(std::string_view resources, int times = 1) {
    return {.body = StandIn::ReplyBody(resources), .times = times};
}

/// The game after its first boot online: the player exists, and the server has forgotten the requests so far.
class SignedIn : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.Settle());
        peer.ClearHistory();
    }

    OnlineHarness harness;
    StandIn::Server& peer = harness.peer;
};

} // namespace Testing
