/*
 * Plans house ads on the harness's server and records what the ads report. Plan turns short Ad and
 * Stage descriptions into the JSON that the server gives out, WaitForInterstitial runs the app
 * until the manager has an ad ready, and ShowInterstitial shows it. Callbacks add to m_events in
 * the order the events come, while EventsWith reads what reached the server. A test that changes
 * m_clickUrl has to do so before Plan, which copies it into the campaigns.
 */
#pragma once

#include "ads/house/campaigns/XPromoManager.h"
#include "core/boot/Bootstrap.h"
#include "core/facade/Lumora.h"
#include "core/json/JsonSerializer.h"
#include "records/settings/GameSettings.h"
#include "support/OnlineHarness.h"

#include <fmt/format.h>

/// The services without the game, online, with a server that has the house ads' files but no plan until it is given
/// one.
class HouseAdsTest : public testing::Test {
protected:
    static constexpr const char* PICTURE = "house-ads/moonbloop.jpg";
    static constexpr const char* VIDEO = "house-ads/snorkelump.mp4";
    static constexpr const char* PLAYABLE = "house-ads/macaronolith.html";

    /// Times are in milliseconds.
    struct Stage {
        std::string url = PICTURE;
        // -1 stands for a timer that is not set.
        int skip = -1;
        int close = -1;
        int duration = -1;
    };

    // An empty name falls back to the id. The type is "int" for an interstitial and "rv" for a
    // rewarded ad.
    struct Ad {
        std::string id;
        std::vector<Stage> stages = {{.close = 1000}};
        std::string type = "int";
        std::string name;
    };

    explicit HouseAdsTest(Testing::HarnessOptions options = {}) : m_app(std::move(options)) {
        using Events = LmXPromo::XPromoEvents;
        // The callback keeps the pointer and not a copy of the text, so it is meant for string
        // literals.
        const auto note = [this](const char* what) { return [this, what] { m_events.emplace_back(what); }; };
        Events::OnInterstitialAdStartedEvent.Subscribe(&m_listener, note("started"));
        Events::OnInterstitialAdClickedEvent.Subscribe(&m_listener, note("clicked"));
        Events::OnInterstitialAdFinishedEvent.Subscribe(&m_listener, note("finished"));
        Events::OnRewardAdRewardedEvent.Subscribe(&m_listener, note("rewarded"));
        Events::OnInterstitialAdShowFailedEvent.Subscribe(
            &m_listener, [this](const std::string& message) { m_events.push_back("failed: " + message); });
        Events::OnRewardAdShowFailedEvent.Subscribe(&m_listener, [this](int code, const std::string& message) {
            m_events.push_back(fmt::format("failed {}: {}", code, message));
        });
    }

    // Looked up on each call, since a reference kept across a Restart could outlive its manager.
    static LmXPromo::XPromoManager& Manager() { return Engine::Scenes::FindComponent<Bootstrap>()->GetXPromoManager(); }

    /// Gives each ad one ordered campaign; the earlier ones bid more. It has to come before the first frames.
    void Plan(const std::vector<Ad>& ads) {
        Json::Table creatives;
        Json::List campaigns;
        for (const Ad& ad : ads) {
            Json::List stages;
            std::ranges::transform(ad.stages, std::back_inserter(stages), StageRecord);
            creatives[ad.id] = Json::Table{{"object_type", "xpromo_creative"},
                                           {"name", ad.name.empty() ? ad.id : ad.name},
                                           {"ad_type", ad.type},
                                           {"stages", stages}};
            // The list's size is read before the campaign is added, so the bids are 99.5, 98.5,
            // 97.5 and so on.
            campaigns.emplace_back(Json::Table{{"xpromo_creative_id", ad.id},
                                               {"xpromo_campaign_id", ad.id},
                                               {"campaign_type", "ml"},
                                               {"click_url", m_clickUrl},
                                               {"max_bid", 99.5f - static_cast<float>(campaigns.size())}});
        }
        const Json::Table plan{{"object_type", "xpromo_struct"}, {"ordered_campaigns", campaigns}};
        const Json::Table fixture{{"hits", creatives}, {"helper_objects", Json::Table{{"plan", plan}}}};
        m_app.peer.PatchFixture("house-ads", JsonSerializer::JsonEncode(fixture).value());
    }

    [[nodiscard]] bool WaitForInterstitial() {
        return m_app.RunUntil([] { return Manager().IsInterstitialAdAvailable(); }, 120) && m_app.Settle();
    }

    void ShowInterstitial() {
        // A failed ASSERT leaves this function alone; the test that called it goes on.
        ASSERT_TRUE(WaitForInterstitial());
        Manager().ShowInterstitialAd("showing", false, nullptr);
    }

    /// Has the analytics send what they hold, and gives the events that reached the server with that parameter.
    std::vector<Json::Table> EventsWith(const std::string& parameter) {
        m_app.Pause();
        m_app.Resume();
        EXPECT_TRUE(m_app.Settle());
        std::vector<Json::Table> events;
        for (const std::string& text : m_app.peer.StreamEvents()) {
            const Json::Table event = *JsonSerializer::JsonDecodeReply(text).If<Json::Table>();
            if (event.Find(parameter)) {
                events.push_back(event);
            }
        }
        return events;
    }

    // Declared first because m_clickUrl is initialised from its address, and members are built in
    // the order of declaration. It is also destroyed after m_listener and m_events.
    Testing::OnlineHarness m_app;
    Engine::Tracked m_listener;
    std::vector<std::string> m_events;

    /// The web view does not trust the server's certificate, so this page fails to load.
    std::string m_clickUrl = m_app.peer.Address();

private:
    static Json::Value StageRecord(const Stage& stage) {
        Json::List timers;
        for (const auto& [key, value] :
             {std::pair{"skip", stage.skip}, {"close", stage.close}, {"duration", stage.duration}}) {
            // All three keys are sent, with -1 for those not set.
            timers.emplace_back(Json::Table{{"key", key}, {"value", value}});
        }
        // "house-ads/moonbloop.jpg" gives "jpg". Without a dot, rfind returns npos and npos + 1 is
        // 0, so the whole url is taken; an empty url gives an empty type.
        const std::string extension = stage.url.substr(stage.url.rfind('.') + 1);
        return Json::Table{{"url", stage.url}, {"asset_type", extension}, {"timers", timers}};
    }
};
