#pragma once

#include "engine/base/Ref.h"
#include "server/queue/ServerRequest.h"

/// The arguments that every request to the game server carries, and how it is queued. Empty texts are not sent.
class BaseOptions {
public:
    virtual ~BaseOptions() = default;

    /// Derived options call this first and then add their own keys.
    virtual void UpdateArgs(Json::Table& args) const;

    /// Adds the arguments to `request` and queues it, with this group and cache time and no time-out.
    void Queue(ServerRequest request, ErrorCallback errorCallback, ReplyCallback successCallback,
               ReplyCallback cacheCallback = nullptr) const;

    int limit = 1000;
    // Sent when they are not negative.
    int hitsSize = -1;
    int orderSize = -1;
    std::string sortBy = "new";
    std::string filterBy;
    std::string queryText;
    /// Milliseconds for which a cached reply answers the request.
    int cacheTimeOut = 0;
    std::string requestGroupId;

protected:
    static void AddIfSet(Json::Table& args, const std::string& key, const std::string& text);
};

/// Base of the request clients, which turn the queue's answers into calls on their owner. The owner holds its client
/// and so outlives it; answers that come after the client has gone are dropped.
class BaseServer : public Engine::Tracked {
public:
    const std::string& GetRequestGroup() const { return m_requestGroupId; }

    /// Does nothing: a request that has been queued may be serving others too.
    void CancelRequests() {}

protected:
    explicit BaseServer(std::string_view className);

    /// Options with a cache time, and the same in this client's group.
    static BaseOptions CachedFor(int cacheTime);
    BaseOptions InGroup(int cacheTime) const;

    /// A callback that hands the reply to an operation of the owner.
    template <class Delegate>
    ReplyCallback Tell(Delegate& owner, void (Delegate::*operation)(const ResponseObjectHandler&)) {
        return Engine::Bind(this, [&owner, operation](const auto& reply) { (owner.*operation)(*reply); });
    }

    /// A callback that tells the owner of a failure, but not of its reason.
    template <class Delegate>
    ErrorCallback Tell(Delegate& owner, void (Delegate::*operation)()) {
        return Engine::Bind(this, [&owner, operation](const Json::Table&) { (owner.*operation)(); });
    }

private:
    std::string m_requestGroupId;
};
