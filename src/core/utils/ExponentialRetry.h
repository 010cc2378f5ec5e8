#pragma once

#include "engine/base/Ref.h"

#include <algorithm>
#include <array>

/// A retry timer that backs off: 5, 15 and 35 seconds, and 60 from then on.
class ExponentialRetry {
public:
    /// The maximum power has no effect, since the delays are fixed.
    explicit ExponentialRetry(Engine::Action callback, int /*maxPow*/ = 0) : m_triggerCallback(std::move(callback)) {}

    /// Calls the callback, once, when the running timer ends.
    void Update(float elapsedSeconds) {
        if (m_retryTimer <= 0) {
            return;
        }
        m_retryTimer -= elapsedSeconds;
        if (m_retryTimer <= 0) {
            Engine::CallIfSet(m_triggerCallback);
        }
    }

    /// Starts the next delay, in place of any that is running.
    void StartRetryTimer() { m_retryTimer = SEQUENCE[std::min(m_retryPow++, SEQUENCE.size() - 1)]; }

    /// The next start uses the first delay again. A running timer goes on.
    void ResetPow() { m_retryPow = 0; }

private:
    static constexpr std::array<float, 4> SEQUENCE{5, 15, 35, 60};

    Engine::Action m_triggerCallback;
    float m_retryTimer = 0;
    std::size_t m_retryPow = 0;
};
