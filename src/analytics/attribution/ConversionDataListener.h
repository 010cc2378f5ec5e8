#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace LmAttribution {

/// The component that the attribution service calls by name. It turns those calls into events.
class ConversionDataListener final : public Engine::Component {
public:
    using TextEvent = Engine::Event<const std::string&>;

    /// The service's server answered a request, with this HTTP status.
    static inline Engine::Event<int> OnSdkStartedEvent;
    static inline TextEvent OnConversionDataSuccessEvent;
    static inline TextEvent OnConversionDataFailEvent;
    static inline TextEvent OnAppOpenAttributionSuccessEvent;
    static inline TextEvent OnAppOpenAttributionFailEvent;

    static void Describe(Engine::Fields<ConversionDataListener>& fields);

    /// Creates the one listener, unless it exists.
    static void Initialise();
    static const Engine::Ref<ConversionDataListener>& Instance() { return s_instance; }

private:
    void StartListening();

    // The service fixes these names.
    void onConversionDataSuccess(const std::string& text) { OnConversionDataSuccessEvent.Raise(text); }
    void onConversionDataFail(const std::string& text) { OnConversionDataFailEvent.Raise(text); }
    void onAppOpenAttribution(const std::string& text) { OnAppOpenAttributionSuccessEvent.Raise(text); }
    void onAppOpenAttributionFailure(const std::string& text) { OnAppOpenAttributionFailEvent.Raise(text); }

    static inline Engine::Ref<ConversionDataListener> s_instance;
};

} // namespace LmAttribution
