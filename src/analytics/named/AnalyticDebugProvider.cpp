/*
 * Turns analytics calls into lines of text and shows the recent ones on screen. The overrides only
 * format; Show stamps the line, drops expired ones and rewrites the whole text. Lines are
 * collected even while the display is off, so recent ones appear with the first event after it is
 * switched on. Expiry is checked only when a line arrives, so old lines stay visible until the
 * next event.
 */
#include "analytics/named/AnalyticDebugProvider.h"

#include "core/json/JsonSerializer.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace LmAnalytics {
namespace {

std::string ToText(const Json::Value& value) {
    // A string is shown without the quotes that JSON would add. Other values are encoded, and one
    // that cannot be encoded appears as NaN.
    const std::string* text = value.If<std::string>();
    return text ? *text : JsonSerializer::JsonEncode(value).value_or("NaN");
}

Engine::Ref<Engine::Text> FindOrCreateText() {
    const Engine::Ref<Engine::SceneObject> canvas = Engine::Scenes::Find("DebugPopupCanvas");
    if (!canvas) {
        return nullptr;
    }
    // Looked up on each call instead of being kept, so a scene change leaves no stale reference,
    // and a text already on the canvas is used again.
    if (const auto existing = canvas->Find(AnalyticDebugProvider::OBJECT_NAME)) {
        return existing->GetComponent<Engine::Text>();
    }
    return Engine::Resources::Load<Engine::Template>("Prefabs/Debug/AnalyticsDebug")->Instantiate<Engine::Text>(canvas);
}

} // namespace

void AnalyticDebugProvider::LogEventInternal(std::string_view eventName, const Parameters& parameters) {
    std::string line(eventName);
    std::string_view separator = ":- ";
    for (const auto& [name, value] : parameters.value_or(Json::Table())) {
        // The exchange yields \":- \" for the first parameter and \", \" afterwards, as in
        // \"level_end:- level = 3, score = 50\". An event without parameters is just its name.
        line += fmt::format("{}{} = {}", std::exchange(separator, ", "), name, ToText(value));
    }
    Show(std::move(line));
}

void AnalyticDebugProvider::LogErrorEventInternal(std::string_view eventName, std::string_view description) {
    Show(fmt::format("ERROR EVENT: {}, {}", eventName, description));
}

void AnalyticDebugProvider::StartTimedEventInternal(std::string_view eventName, const Parameters& /*parameters*/) {
    Show(fmt::format("START TIMED EVENT: {}", eventName));
}

void AnalyticDebugProvider::StopTimedEventInternal(std::string_view eventName) {
    Show(fmt::format("STOP TIMED EVENT: {}", eventName));
}

void AnalyticDebugProvider::ProductPurchasedInternal(const Purchase& purchase) {
    Show("Debug Provider - transactionID: " + purchase.transactionID);
    // A receipt proves a purchase to whoever holds it.
    Show(fmt::format("Debug Provider - receipt: ({} bytes)", purchase.receipt.size()));
}

void AnalyticDebugProvider::Show(std::string line) {
    const double now = Engine::Time::Now();
    // Lines are appended in time order and leave at exactly VISIBLE_TIME. With now at 25, a line
    // from 15 is dropped and one from 16 stays.
    std::erase_if(m_firedEvents, [now](const FiredEvent& event) { return now - event.timeStamp >= VISIBLE_TIME; });
    m_firedEvents.push_back({std::move(line), now});
    // The switch is tested first, so nothing is searched for or instantiated while the display is
    // off.
    if (const Engine::Ref<Engine::Text> text = *s_activeScreenDebug ? FindOrCreateText() : nullptr) {
        std::string lines;
        for (const FiredEvent& event : m_firedEvents) {
            lines += event.eventName + "\n";
        }
        text->SetText(std::move(lines));
    }
}

} // namespace LmAnalytics
