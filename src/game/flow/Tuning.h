#pragma once

#include "core/facade/Lumora.h"
#include "records/settings/GameplaySettings.h"

/// The gameplay settings in force, or the defaults where the server's lack them. Never null.
inline std::shared_ptr<const GameSettings::GameplaySettings> Tuning() {
    return Lumora::GetGameSettings()->Require(&GameSettings::gameplaySettings);
}

/// The same for a block inside them: `Tuning(&GameSettings::GameplaySettings::xpSettings)`.
template <class Block>
std::shared_ptr<const Block> Tuning(std::shared_ptr<Block> GameSettings::GameplaySettings::*block) {
    return Lumora::GetGameSettings()->Require(block);
}

/// Settings in milliseconds become waits and lengths in whole seconds: 1999 gives 1.
inline float WholeSeconds(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds / 1000;
    return static_cast<float>(seconds);
}
