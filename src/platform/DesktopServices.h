#pragma once

namespace Platform {

struct ServiceOptions {
    bool sound = true; ///< Without it no sound device is opened.
};

/// Provides every service of this run but the window's. Call it once the runtime exists and the configuration has been
/// applied.
void ProvideServices(const ServiceOptions& options);

} // namespace Platform
