#pragma once

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/runtime/Service.h"

#include <optional>
#include <variant>

// The outside services that are told how the game is used. Their answers come on the main thread, on a later frame.
namespace Engine {

class SceneObject;

/// The statistics that the engine gathers for itself.
class UsageReporting : public Service {
public:
    struct Switches {
        bool analyticsEnabled = true;
        bool deviceStatistics = true;
        bool limitUserTracking = false;
        bool performanceReporting = true;
    };

    virtual std::int64_t SessionId() const = 0;
    virtual void SetSwitches(const Switches& switches) = 0;
};

/// Credits an install to the campaign that led to it.
class InstallAttribution : public Service {
public:
    using Values = OrderedMap<std::string, std::string>;

    /// What the service learns later goes to the operations "onConversionDataSuccess", "onConversionDataFail",
    /// "onAppOpenAttribution" and "onAppOpenAttributionFailure" of `receiver`, each with one text.
    virtual void Initialise(const std::string& developerKey, const std::string& appId,
                            const Ref<SceneObject>& receiver) = 0;

    /// Nothing leaves the device before this, or after Stop.
    virtual void Start() = 0;
    virtual void Stop() = 0;

    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;

    /// The service's own name for this install; may be empty.
    virtual std::string GetAttributionId() const = 0;

    virtual void Log(std::string_view tag, const std::string& text) = 0;

    /// The service's server answered a request, with this HTTP status.
    Event<int> RequestResponse;
};

/// Charts the players' way through the levels.
class DesignAnalytics : public Service {
public:
    enum class Status { START = 1, COMPLETE = 2, FAIL = 3 };

    struct Progression {
        Status status = Status::START;
        std::string level;
        std::string stage;
        std::string phase;
        std::optional<int> score;

        bool operator==(const Progression&) const = default;
    };

    virtual void Initialise() = 0;
    virtual void SendProgressionEvent(const Progression& progression) = 0;
    virtual void SendDesignEvent(const std::string& name) = 0;
};

/// The app events of a social platform.
class SocialPlatform : public Service {
public:
    using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;
    using Parameters = OrderedMap<std::string, Value>;

    /// `completed` runs whether or not it succeeds.
    virtual void Initialise(Action completed) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const Parameters& parameters) = 0;
};

} // namespace Engine
