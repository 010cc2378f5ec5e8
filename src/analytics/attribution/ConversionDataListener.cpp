/*
 * Gives the attribution service one lasting scene object to call, and passes its answers on as
 * static events. Subscribers therefore need no reference to the component itself.
 */
#include "analytics/attribution/ConversionDataListener.h"

#include "engine/base/Log.h"
#include "engine/services/AnalyticsServices.h"

namespace LmAttribution {
namespace {

const Engine::Registration<ConversionDataListener> LISTENER("LmAttribution.Attribution.ConversionDataListener");

} // namespace

void ConversionDataListener::Describe(Engine::Fields<ConversionDataListener>& fields) {
    // These strings are the names the service calls, so renaming a method must leave its string
    // unchanged.
    fields.Operation("onConversionDataSuccess", &ConversionDataListener::onConversionDataSuccess)
        .Operation("onConversionDataFail", &ConversionDataListener::onConversionDataFail)
        .Operation("onAppOpenAttribution", &ConversionDataListener::onAppOpenAttribution)
        .Operation("onAppOpenAttributionFailure", &ConversionDataListener::onAppOpenAttributionFailure);
}

void ConversionDataListener::Initialise() {
    // A second listener would subscribe again, and each response would then be raised twice.
    if (s_instance) {
        return;
    }
    const Engine::Ref<Engine::SceneObject> host = Engine::SceneObject::Create("ConversionDataListener");
    // The SDK is handed this object once, at initialisation, so it must outlive the scene that was
    // current then.
    host->KeepAcrossLoads();
    s_instance = host->AddComponent<ConversionDataListener>();
    s_instance->StartListening();
}

void ConversionDataListener::StartListening() {
    Engine::Services::Get<Engine::InstallAttribution>().RequestResponse.Subscribe(this, [](int status) {
        Engine::Log::Info("The attribution service answered with status {}", status);
        OnSdkStartedEvent.Raise(status);
    });
}

} // namespace LmAttribution
