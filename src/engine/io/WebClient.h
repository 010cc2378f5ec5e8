#pragma once

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/runtime/Service.h"

#include <string>

namespace Engine {

struct WebRequest {
    std::string url;
    std::string method = "GET";
    OrderedMap<std::string, std::string> headers;
    std::string body;
    float timeoutSeconds = 0; ///< Zero leaves only the client's own limit for a stalled connection.
};

struct WebResponse {
    int status = 0;    ///< Of the last reply, also when the exchange failed after it began; zero when none came.
    std::string error; ///< Empty exactly when a whole reply came with a status below 400.
    std::string body;  ///< What arrived, also of a reply that broke off or outgrew the client's limit.
    OrderedMap<std::string, std::string> headers; ///< Names are in lower case.

    bool Succeeded() const { return error.empty(); }
};

/// A request under way. Letting go of it does not stop it.
class WebTransfer {
public:
    virtual ~WebTransfer() = default;

    virtual bool IsDone() const = 0;

    /// Of the download, from 0 to 1.
    float Progress() const {
        return IsDone() ? 1 : Clamp01(Ratio(static_cast<float>(ReceivedBytes()), static_cast<float>(AnnouncedBytes())));
    }

    /// How much of the reply has arrived, and how much its "Content-Length" announced (0 without one).
    virtual std::int64_t ReceivedBytes() const = 0;
    virtual std::int64_t AnnouncedBytes() const = 0;

    /// Meaningful once done.
    virtual const WebResponse& Response() const = 0;

    /// Ends the transfer at once with an error. Its completion is not called.
    virtual void Abort() = 0;
};

/// Non-blocking HTTP and HTTPS, and no other scheme, also after a redirect. Certificates are always verified, and a
/// redirect never leads from HTTPS to plain HTTP.
class WebClient : public Service {
public:
    using Completion = std::function<void(const WebResponse&)>;

    /// The transfer ends, and `completion` runs, on the main thread at the start of a later frame.
    virtual std::shared_ptr<WebTransfer> Send(WebRequest request, Completion completion = nullptr) = 0;

    /// True while any transfer is under way.
    virtual bool IsBusy() const = 0;
};

} // namespace Engine
