#pragma once

#include "core/facade/Lumora.h"
#include "core/facade/MarketAccess.h"
#include "engine/base/Strings.h"
#include "engine/io/Preferences.h"
#include "platform/standin/StandInPurchasing.h"
#include "records/documents/Product.h"
#include "records/settings/GameSettings.h"
#include "support/OnlineHarness.h"

/// A test of the services against the stand-in server and the stand-in store. Nothing is fetched before Settle.
class StoreTest : public testing::Test {
protected:
    using Flow = Platform::StandInPurchasing::Flow;

    static Vovaduva::MarketAccess& Market() { return *Vovaduva::Market(); }
    static Platform::StandInPurchasing& Store() {
        return *Engine::Services::Find<Engine::Purchasing>().As<Platform::StandInPurchasing>();
    }
    static int Coins() { return Market().GetBalanceForCurrency("coin"); }

    /// The JSON text under a preference key, without the spaces between its members.
    static std::string SavedJson(std::string_view key) {
        return Engine::Strings::ReplaceAll(Engine::Preferences::GetString(key), ", ", ",");
    }

    /// Until the server and the store have answered all that was asked.
    void Settle() {
        ASSERT_TRUE(m_app.Settle());
        m_app.Step(2);
    }

    /// Restarts, and takes over what has been patched on the server.
    void Reload() {
        m_app.Restart();
        Settle();
    }

    Testing::OnlineHarness m_app;

    /// Owns the test's event handlers.
    Engine::Tracked m_listener;
};
