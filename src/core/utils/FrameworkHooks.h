#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace AdsTracker {

/// Told of each interstitial that finishes and each video that grants its reward. Nothing acts on it.
inline void AdWatchedEvent() {}

} // namespace AdsTracker

namespace NativeReviewRequest {

/// Ends after one frame without asking for a review, so it calls neither callback.
inline Engine::Routine RequestReview(Engine::Action /*onFailed*/, Engine::Action /*onShown*/) {
    co_await Engine::NextFrame();
}

} // namespace NativeReviewRequest
