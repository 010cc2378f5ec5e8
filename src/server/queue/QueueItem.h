#pragma once

#include "engine/scene/Routine.h"
#include "server/queue/ServerRequest.h"

class ServerObjectBase;

enum class QueueStatus : std::int32_t {
    NEW_REQUEST,
    IN_PROGRESS,
    CANCELED,
    TIMEOUT,
    ERROR,
    REPEAT,
    FINISHED,
    REFRESH,
};

/// One caller that waits on a queue item. Any of the callbacks may be empty.
struct QueueCallbacks {
    ReplyCallback finished;
    ErrorCallback error;
    ReplyCallback cache;
    std::string group;
};

/// A request in the queue, with everyone who waits for it.
class QueueItem {
public:
    bool IsWaitingToBeSent() const {
        return status == QueueStatus::NEW_REQUEST || status == QueueStatus::REPEAT || status == QueueStatus::REFRESH;
    }
    bool HasEnded() const { return !IsWaitingToBeSent() && status != QueueStatus::IN_PROGRESS; }

    QueueStatus status = QueueStatus::NEW_REQUEST;
    /// The address without a query until the item is sent, then the whole URL.
    std::string uri;
    ServerRequest request;
    /// A record made on the device that the reply replaces.
    std::shared_ptr<ServerObjectBase> dependantObject;
    /// Seconds; zero or less means none.
    float responseTimeout = 0;
    /// Milliseconds for which a cached reply answers the request.
    std::int64_t cacheTimeout = 0;
    /// Names the item in the queue and its reply in the cache.
    std::string cacheKey;
    int numRetries = 0;
    std::vector<QueueCallbacks> callbacks;
    Engine::RoutineHandle timeoutCoroutine;
};
