#pragma once

#include "engine/services/AnalyticsServices.h"
#include "engine/services/DeviceServices.h"

// Stand-ins for the outside analytics services. Nothing leaves the process: they only keep a record for tests.
namespace Platform {

/// Answers with the setting `device.advertisingId`, unless a test has given it another.
class StandInAdvertisingIdentifier final : public Engine::AdvertisingIdentifier {
public:
    StandInAdvertisingIdentifier();

    void Request(std::function<void(const std::string&)> answer) override;

    std::string identifier;
};

/// Names its session after the moment at which it was made.
class StandInUsageReporting final : public Engine::UsageReporting {
public:
    StandInUsageReporting();

    std::int64_t SessionId() const override { return m_sessionId; }
    void SetSwitches(const Switches& newSwitches) override { switches = newSwitches; }

    Switches switches;

private:
    std::int64_t m_sessionId;
};

/// Calls every install organic. Events are recorded and answered only between Start and Stop.
class StandInAttribution final : public Engine::InstallAttribution {
public:
    enum class State { UNUSED, INITIALISED, STARTED, STOPPED };

    void Initialise(const std::string& key, const std::string& appId,
                    const Engine::Ref<Engine::SceneObject>& receiver) override;
    void Start() override;
    void Stop() override { state = State::STOPPED; }
    void SetCustomerUserId(const std::string& id) override { customerUserId = id; }
    void SendEvent(const std::string& name, const Values& values) override;
    std::string GetAttributionId() const override { return state == State::UNUSED ? "" : "stand-in-install"; }
    void Log(std::string_view tag, const std::string& text) override { log.emplace_back(tag, text); }

    State state = State::UNUSED;
    std::string developerKey;
    std::string customerUserId;
    std::vector<std::pair<std::string, Values>> events;
    std::vector<std::pair<std::string, std::string>> log;

private:
    void AnswerLater();

    Engine::Ref<Engine::SceneObject> m_receiver;
};

/// Keeps what it is sent.
class StandInDesignAnalytics final : public Engine::DesignAnalytics {
public:
    void Initialise() override { initialised = true; }
    void SendProgressionEvent(const Progression& progression) override { progressions.push_back(progression); }
    void SendDesignEvent(const std::string& name) override { designEvents.push_back(name); }

    bool initialised = false;
    std::vector<Progression> progressions;
    std::vector<std::string> designEvents;
};

/// Is ready a frame after it is initialised, and keeps what it is sent.
class StandInSocialPlatform final : public Engine::SocialPlatform {
public:
    void Initialise(Engine::Action completed) override;
    bool IsInitialised() const override { return m_initialised; }
    void ActivateApp() override { ++activations; }
    void LogAppEvent(const std::string& name, const Parameters& parameters) override {
        events.emplace_back(name, parameters);
    }

    int activations = 0;
    std::vector<std::pair<std::string, Parameters>> events;

private:
    bool m_initialised = false;
};

/// Provides all of the above.
void ProvideAnalyticsStandIns();

} // namespace Platform
