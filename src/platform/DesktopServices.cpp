/*
 * Fills the engine's service registry for a desktop run: files, clock, device, web and fonts come
 * from this platform's own classes, while ads, analytics and purchases come from the StandIn ones.
 */
#include "platform/DesktopServices.h"

#include "platform/audio/OpenAlDevice.h"
#include "platform/device/HostDevice.h"
#include "platform/files/DiskFileSystem.h"
#include "platform/fonts/SystemFonts.h"
#include "platform/modules/Modules.h"
#include "platform/standin/StandInAdNetwork.h"
#include "platform/standin/StandInAnalytics.h"
#include "platform/standin/StandInDevice.h"
#include "platform/standin/StandInPurchasing.h"
#include "platform/web/CurlWebClient.h"

namespace Platform {

void ProvideServices(const ServiceOptions& options) {
    using Engine::Services::Provide;

    Provide<Engine::FileSystem>(std::make_shared<DiskFileSystem>());
    Provide<Engine::Clock>(std::make_shared<SystemClock>());
    Provide<Engine::Device>(std::make_shared<HostDevice>());
    Provide<Engine::WebClient>(std::make_shared<CurlWebClient>());
    Provide<Engine::Fonts>(OpenFonts());
    ProvideModules();
    ProvideDeviceStandIns();
    Provide<Engine::AdNetwork>(std::make_shared<StandInAdNetwork>());
    ProvideAnalyticsStandIns();
    Provide<Engine::Purchasing>(std::make_shared<StandInPurchasing>());
    // Constructing a SpeakerDevice already begins to open the output, so the option is checked
    // before one is made.
    if (options.sound) {
        Provide<Engine::SoundDevice>(std::make_shared<SpeakerDevice>());
    }
}

} // namespace Platform
