/*
 * Ties image downloads to the component that asked for them: the cancel key of a request is
 * remembered, and its callbacks are bound to the component.
 */
#include "core/behaviours/BaseBehaviour.h"

namespace {

/// A component that was never active gets no OnDestroy, so the cancel key alone would not protect it.
template <class Callback>
Callback WhileAlive(BaseBehaviour* owner, Callback callback) {
    // An empty callback stays empty instead of turning into a bound wrapper that would look
    // callable.
    return callback ? Callback(Engine::Bind(owner, std::move(callback))) : nullptr;
}

} // namespace

void BaseBehaviour::ImageRequest(std::string url, WebImage::SuccessCallback callback,
                                 WebImage::FailedCallback failedCallback, WebImage::ProgressCallback progressCallback,
                                 const std::string& cancelKey, float requestTimeout) {
    m_imageRequests.push_back(cancelKey);
    WebImage::Request(std::move(url), WhileAlive(this, std::move(callback)),
                      WhileAlive(this, std::move(failedCallback)), WhileAlive(this, std::move(progressCallback)),
                      cancelKey, requestTimeout);
}

void BaseBehaviour::CancelRequests() {
    // The exchange empties the member before the first cancel, so a request added meanwhile cannot
    // disturb the loop.
    for (const std::string& cancelKey : std::exchange(m_imageRequests, {})) {
        WebImage::CancelRequest(cancelKey);
    }
}
