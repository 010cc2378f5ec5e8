/*
 * Answers the analytics and attribution interfaces inside the process with fixed results. Replies
 * are posted to the application and not given inside the call, so a caller must not expect them on
 * return. ProvideAnalyticsStandIns installs one instance of each service.
 */
#include "platform/standin/StandInAnalytics.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Setting.h"
#include "engine/runtime/Time.h"
#include "platform/standin/StandInDevice.h"

namespace Platform {
namespace {

/// Made up, and the same on every machine. All zeros is a device whose user has switched tracking off.
const Engine::Setting<std::string> ADVERTISING_ID("device.advertisingId", "5d1a7c0e-94b3-4f62-8a57-c3e0b19d46f8");

constexpr int HTTP_OK = 200;

} // namespace

// The setting is read once, here. A later change to it does not reach this object, but
// `identifier` can be assigned directly.
StandInAdvertisingIdentifier::StandInAdvertisingIdentifier() : identifier(*ADVERTISING_ID) {}

void StandInAdvertisingIdentifier::Request(std::function<void(const std::string&)> answer) {
    // The identifier is read when the posted action runs, so a value assigned after the request is
    // still the one delivered.
    Engine::Application::Post(Engine::Bind(this, [this, answer = std::move(answer)] { answer(identifier); }));
}

StandInUsageReporting::StandInUsageReporting() : m_sessionId(Engine::Time::EpochMilliseconds()) {}

void StandInAttribution::Initialise(const std::string& key, const std::string& /*appId*/,
                                    const Engine::Ref<Engine::SceneObject>& receiver) {
    state = State::INITIALISED;
    developerKey = key;
    m_receiver = receiver;
}

void StandInAttribution::Start() {
    state = State::STARTED;
    AnswerLater();
    // The receiver is captured by itself, so a later Initialise does not redirect this answer. It
    // may be gone by the time the action runs, hence the check.
    Engine::Application::Post([receiver = m_receiver] {
        if (receiver) {
            Deliver(*receiver, "onConversionDataSuccess", R"({"status":"organic"})");
        }
    });
}

void StandInAttribution::SendEvent(const std::string& name, const Values& values) {
    // Outside the started state the event is neither kept nor answered, so a caller must not wait
    // for a response.
    if (state == State::STARTED) {
        events.emplace_back(name, values);
        AnswerLater();
    }
}

void StandInAttribution::AnswerLater() {
    Engine::Application::Post(Engine::Bind(this, [this] { RequestResponse.Raise(HTTP_OK); }));
}

void StandInSocialPlatform::Initialise(Engine::Action completed) {
    Engine::Application::Post(Engine::Bind(this, [this, completed = std::move(completed)] {
        // Set before the callback, so that code called from it already finds the platform
        // initialised.
        m_initialised = true;
        Engine::CallIfSet(completed);
    }));
}

void ProvideAnalyticsStandIns() {
    using Engine::Services::Provide;

    Provide<Engine::AdvertisingIdentifier>(std::make_shared<StandInAdvertisingIdentifier>());
    Provide<Engine::UsageReporting>(std::make_shared<StandInUsageReporting>());
    Provide<Engine::InstallAttribution>(std::make_shared<StandInAttribution>());
    Provide<Engine::DesignAnalytics>(std::make_shared<StandInDesignAnalytics>());
    Provide<Engine::SocialPlatform>(std::make_shared<StandInSocialPlatform>());
}

} // namespace Platform
