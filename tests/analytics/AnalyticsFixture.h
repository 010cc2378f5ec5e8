#pragma once

#include "analytics/consent/GDPREvents.h"
#include "analytics/stream/StreamProviders.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/json/JsonSerializer.h"
#include "platform/standin/StandInAnalytics.h"
#include "records/settings/GameSettings.h"
#include "support/OnlineHarness.h"

using Tables = std::vector<Json::Table>;
using Texts = std::vector<std::string>;

namespace Json {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << JsonSerializer::JsonEncode(value).value_or("(not JSON)");
}

} // namespace Json

/// The member `key`, or null.
inline Json::Value At(const Json::Table& table, std::string_view key) {
    const Json::Value* value = table.Find(key);
    return value ? *value : Json::Value();
}

/// The tables whose member `key` is that text.
inline Tables Where(Tables tables, std::string_view key, std::string_view text) {
    std::erase_if(tables, [&](const Json::Table& table) { return At(table, key) != text; });
    return tables;
}

inline Json::List Column(const Tables& tables, std::string_view key) {
    Json::List values;
    for (const Json::Table& table : tables) {
        values.push_back(At(table, key));
    }
    return values;
}

inline Tables Decode(const Texts& texts) {
    Tables tables;
    for (const std::string& text : texts) {
        tables.push_back(*JsonSerializer::JsonDecode(text).If<Json::Table>());
    }
    return tables;
}

template <class Interface, class StandIn>
StandIn& StandInFor() {
    return *Engine::Services::Find<Interface>().template As<StandIn>();
}

/// Hears the schema events and the consent verdicts of every run, from the start of its boot.
struct Witness : Engine::Tracked {
    Witness() {
        LmAnalytics::DebugProvider::DebugAnalyticSent.Subscribe(this,
                                                                [this](const auto& data) { logged.push_back(data); });
        LmGDPR::GDPREvents::GDPRCanTrackEvent.Subscribe(this, [this](bool verdict) { canTrack = verdict; });
    }

    Tables Logged(std::string_view name) const { return Where(logged, "event_info_type", name); }

    Tables logged;
    std::optional<bool> canTrack;
};

/// The services, online with a stand-in server. No frame has run yet.
class AnalyticsFixture : public testing::Test, protected Witness {
protected:
    explicit AnalyticsFixture(Testing::HarnessOptions options = {}) : app(std::move(options)) {}

    /// Has the server change its settings, and boots again so that they are in force from the start.
    void RebootWithSettings(std::string_view patch) {
        app.peer.PatchFixture("settings", patch);
        ASSERT_TRUE(app.Settle());
        app.Restart();
        ASSERT_TRUE(app.Settle());
    }

    /// Goes to the background and back, and waits until all that this sends has arrived.
    void Flush() {
        app.Pause();
        app.Resume();
        ASSERT_TRUE(app.Settle());
    }

    // What the server has received.
    Tables Streamed(std::string_view name) const {
        return Where(Decode(app.peer.StreamEvents()), "event_info_type", name);
    }
    Tables Uploaded(std::string_view name) const {
        return Where(Decode(app.peer.AnalyticsEvents()), "event_type", name);
    }

    Testing::OnlineHarness app;
};
