#pragma once

#include "core/web/WebImage.h"
#include "engine/scene/Component.h"

/// Base of the framework's scene components. A class that overrides OnDestroy calls its base's too.
class BaseBehaviour : public Engine::Component {
public:
    /// Like WebImage::Request. The cancel key is cancelled when this component is destroyed.
    void ImageRequest(std::string url, WebImage::SuccessCallback callback, WebImage::FailedCallback failedCallback,
                      WebImage::ProgressCallback progressCallback, const std::string& cancelKey,
                      float requestTimeout = WebImage::NO_TIMEOUT);
    void CancelRequests();

protected:
    void OnDestroy() override { CancelRequests(); }

private:
    std::vector<std::string> m_imageRequests;
};
