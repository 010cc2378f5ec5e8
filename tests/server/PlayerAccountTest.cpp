#include "support/OnlineHarness.h"
TEST(PlayerAccount, Smoke) {
    Testing::OnlineHarness harness;
    ASSERT_TRUE(harness.Settle());
    EXPECT_THAT(harness.peer.PlayerIds(), testing::ElementsAre(harness.PlayerId()));
    for (auto& r : harness.peer.Requests()) std::printf("%s %s %d\n", r.method.c_str(), r.path.c_str(), r.status);
}
