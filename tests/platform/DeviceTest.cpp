/*
 * Checks how the host device learns its facts and hands links on. Facts come from the environment
 * unless the configuration overrides them, and a link goes to a configurable opener program.
 */
#include "engine/io/Files.h"
#include "engine/runtime/Setting.h"
#include "platform/device/HostDevice.h"
#include "support/Harness.h"

namespace {

TEST(HostDevice, TakesItsFactsFromTheHostUnlessConfigured) {
    const Testing::Harness game;
    // The variable is unset again before Facts() is called, so the locale must be read while the
    // device is constructed. Encoding and modifier are cut off, leaving "de_AT".
    setenv("LC_ALL", "de_AT.UTF-8@euro", 1);
    const Platform::HostDevice host;
    unsetenv("LC_ALL");
    EXPECT_EQ(host.Facts().language, "de_AT");
    EXPECT_EQ(host.Facts().region, "AT");
    EXPECT_GT(host.Facts().memoryMegabytes, 0);

    Engine::Configuration::Apply("device: {language: zh_Hans, memoryMegabytes: 512, reachable: false}", "test");
    const Platform::HostDevice configured;
    // "Hans" names a script, not a country, so the region stays empty.
    EXPECT_EQ(configured.Facts().language, "zh_Hans");
    EXPECT_EQ(configured.Facts().region, "");
    EXPECT_EQ(configured.Facts().memoryMegabytes, 512);
    EXPECT_EQ(configured.Facts().uniqueId, host.Facts().uniqueId);
    EXPECT_FALSE(configured.IsNetworkReachable());
}

TEST(HostDevice, HandsALinkToTheOpenerAsOneArgumentAndNothingElse) {
    Testing::Harness game;
    const std::string opener = game.DataFolder() / "opener";
    ASSERT_TRUE(Engine::Files().Write(opener, "#!/bin/sh\nprintf '[%s]' \"$@\" >>\"$0.log\"\n"));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    Engine::Configuration::Apply("device: {linkOpener: " + opener + "}", "test");
    Platform::HostDevice device;

    for (const char* url : {"", ":", "--help", "-x:y", "/bin/sh", "notes.txt", "FILE:///etc/passwd", "javascript:x"}) {
        EXPECT_FALSE(device.OpenUrl(url)) << url;
    }
    // The opener puts brackets around each argument and appends to its log. A split argument, an
    // expansion by a shell or an earlier refused link that got through would therefore change the
    // expected text.
    EXPECT_TRUE(device.OpenUrl("mailto:a@b?body=$(x); y"));
    const auto opened = [&] { return Engine::Files().Read(opener + ".log") == "[mailto:a@b?body=$(x); y]"; };
    EXPECT_TRUE(game.RunUntil(opened, 3600));

    ASSERT_TRUE(Engine::Files().Remove(opener));
    EXPECT_FALSE(device.OpenUrl("https://localhost/"));
}

} // namespace
