#pragma once

#include "support/Harness.h"
#include "tools/server/StandInServer.h"

namespace Testing {

/// Lets OnlineHarness start its server before the game and stop it afterwards.
struct StandInHolder {
    StandIn::Server peer;
};

/// A harness that is online, with a stand-in server of its own as its live and test server. Nothing is sent before the
/// first frames, so a test can still patch `peer`'s fixtures and script it:
///
///     Testing::OnlineHarness harness({.scene = "Boot"});
///     harness.peer.PatchFixture("settings", R"({"abGroup": "b"})");
///     ASSERT_TRUE(harness.Settle());
class OnlineHarness : public StandInHolder, public Harness {
public:
    /// The scene defaults to "Framework". The configuration is added to, and must not hold `server` or `network`.
    explicit OnlineHarness(HarnessOptions options = {});

    /// Runs frames until every queued request has ended, and so have those that their callbacks made.
    [[nodiscard]] bool Settle(float seconds = 120);

    /// Runs frames until the server has had that many requests for `path` or anything below it.
    [[nodiscard]] bool WaitForRequests(std::string_view path, std::size_t count = 1, float seconds = 120);

    /// Empty until the server has created the player.
    std::string PlayerId() const;
};

} // namespace Testing
