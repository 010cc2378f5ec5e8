#pragma once

#include "engine/io/Device.h"
#include "engine/runtime/Time.h"

#include <sys/types.h>

#include <chrono>
#include <vector>

namespace Platform {

/// This machine. The `device.*` settings override what it says about itself.
class HostDevice final : public Engine::Device {
public:
    HostDevice();

    const Engine::DeviceFacts& Facts() const override { return m_facts; }
    bool IsNetworkReachable() const override;

    /// Refuses a link without a scheme, and one that names a local file or carries its own content.
    bool OpenUrl(const std::string& url) override;

    void Poll() override;

private:
    Engine::DeviceFacts m_facts;
    mutable bool m_reachable = false;
    mutable std::chrono::steady_clock::time_point m_nextReachabilityCheck;
    std::vector<pid_t> m_runningOpeners;
};

/// The system's calendar clock and time zone.
class SystemClock final : public Engine::Clock {
public:
    std::int64_t EpochMilliseconds() const override;
    int UtcOffsetMinutes() const override;
};

} // namespace Platform
