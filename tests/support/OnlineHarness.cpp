#include "support/OnlineHarness.h"

#include "core/facade/ServerAccess.h"
#include "server/Server.h"

#include <fmt/format.h>

namespace Testing {

namespace {

HarnessOptions ConnectedTo(const StandIn::Server& server, HarnessOptions options) {
    if (options.scene.empty()) {
        options.scene = "Framework";
    }
    options.online = true;
    // Doubled braces come out as single ones. The leading newline separates this from a
    // configuration that ends without one.
    options.configuration += fmt::format("\nserver: {{contentAddress: '{2}', liveAddress: '{0}', testAddress: '{0}'}}"
                                         "\nnetwork: {{trustedCertificate: '{1}'}}\n",
                                         server.Address(), server.CertificatePath().string(), server.ContentAddress());
    return options;
}

bool IsQueueIdle() {
    return std::ranges::all_of(Vovaduva::Server()->GetServer().GetRequestQueue(),
                               [](const auto& entry) { return entry.second->HasEnded(); });
}

} // namespace

OnlineHarness::OnlineHarness(HarnessOptions options) : Harness(ConnectedTo(peer, std::move(options))) {}

bool OnlineHarness::Settle(float seconds) {
    // An empty queue counts as idle, so without this frame Settle could return before the game has
    // queued anything.
    Step();
    return RunUntil(IsQueueIdle, seconds);
}

bool OnlineHarness::WaitForRequests(std::string_view path, std::size_t count, float seconds) {
    return RunUntil([&] { return peer.Requests(path).size() >= count; }, seconds);
}

std::string OnlineHarness::PlayerId() const {
    return Vovaduva::Server()->GetPlayerID();
}

} // namespace Testing
