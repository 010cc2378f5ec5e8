#pragma once

#include "engine/base/Log.h"

#include <memory>
#include <vector>

namespace LmAnalytics {

/// Calls an operation of each provider in turn. One that throws is logged and passed over. The list is copied, since a
/// provider that reads the settings can set off anything.
template <class Provider, class Operation, class... Args>
void TellEach(std::vector<std::shared_ptr<Provider>> providers, Operation operation, Args&&... args) {
    for (const auto& provider : providers) {
        Engine::Guarded([&] { ((*provider).*operation)(args...); });
    }
}

} // namespace LmAnalytics
