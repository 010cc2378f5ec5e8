#pragma once

#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Lumora.h"
#include "records/settings/GameSettings.h"
#include "support/Harness.h"

/// A test that starts with the services booted, offline and without the game.
class FrameworkTest : public testing::Test {
protected:
    /// The stand-in behind one of the platform's interfaces.
    template <class Interface, class StandIn>
    static StandIn& StandInFor() {
        return *Engine::Services::Find<Interface>().template As<StandIn>();
    }

    Testing::Harness m_app{{.scene = "Framework"}};

    /// Owns the test's event handlers.
    Engine::Tracked m_listener;
};
