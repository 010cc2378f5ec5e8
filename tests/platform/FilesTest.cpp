/*
 * Exercises disk files, the data folder lock and the preferences store built on them. The failure
 * tests install a disk whose gate is asked before its steps and can refuse one, then look at what
 * a save left behind. A kill and restart drops what is only in memory, so the values read
 * afterwards come from the store on disk. Stores that cannot be read are expected under a numbered
 * name beside the original.
 */
#include "engine/io/Preferences.h"
#include "platform/files/DiskFileSystem.h"
#include "support/Harness.h"

#include <fmt/format.h>

namespace {

namespace fs = std::filesystem;
namespace Preferences = Engine::Preferences;
using Engine::Files;

// The gate returns true to let a step of a disk operation go ahead and false to make it fail. The
// tests pass lambdas that capture locals by reference, so those locals must live as long as this
// disk is used.
void UseDiskGatedBy(Platform::DiskFileSystem::StepGate gate) {
    Engine::Services::Provide<Engine::FileSystem>(std::make_shared<Platform::DiskFileSystem>(std::move(gate)));
}

TEST(Files, AreWrittenPrivatelyAndLeaveNothingBehind) {
    const Testing::TemporaryFolder root;
    const fs::path file = root.Path() / "a/b/file";
    Platform::DiskFileSystem disk;
    ASSERT_TRUE(disk.Write(file, "a longer first version"));
    // The second text is shorter than the first, so bytes left over from the old version would
    // show up in the read below.
    ASSERT_TRUE(disk.Write(file, "second"));

    EXPECT_EQ(disk.Read(file), "second");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(root.Path() / "a").permissions(), fs::perms::owner_all);
    EXPECT_THAT(disk.List(file.parent_path()), testing::ElementsAre(file));
    EXPECT_FALSE(disk.Read(file.parent_path()));
    // A regular file stands where a parent folder would be needed, so the write has to fail.
    EXPECT_FALSE(disk.Write(file / "below", ""));
    EXPECT_TRUE(disk.Remove(root.Path() / "a"));
    EXPECT_THAT(disk.List(file.parent_path()), testing::IsEmpty());
}

TEST(Files, ANameFromOutsideCannotLeaveItsFolder) {
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "a\nb"}) {
        EXPECT_FALSE(Engine::IsSafeFileName(name)) << name;
    }
    EXPECT_TRUE(Engine::IsSafeFileName("…png?v=2"));
    // The explicit length of 8 keeps the NUL in the view; é takes two of the bytes. The slash, the
    // backslash and the NUL each become an underscore, while the dots and the é stay.
    EXPECT_EQ(Engine::ToSafeFileName(std::string_view("../a\\\0é", 8)), ".._a__é");
}

TEST(DataFolderLock, KeepsASecondInstanceOutUntilTheFirstEnds) {
    const Testing::TemporaryFolder root;
    const fs::path folder = root.Path() / "new/data";
    {
        const Platform::DataFolderLock first(folder);
        EXPECT_THAT([&] { Platform::DataFolderLock{folder}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    }
    EXPECT_NO_THROW(Platform::DataFolderLock{folder});
}

TEST(Preferences, KeepEveryKindAndByteAcrossARegularExit) {
    // The 9 bytes include a newline, a NUL and a line reading "end", a word that the store's own
    // text also contains, so the store has to tell content from structure.
    const std::string awkward("a b\n\0end\n", 9);
    Testing::Harness game;
    Preferences::SetString(awkward, awkward);
    Preferences::SetString("", "");
    Preferences::SetInt("int", INT32_MIN);
    Preferences::SetFloat("float", 1.0f / 3);
    Preferences::SetInt("deleted", 1);
    game.Restart();
    // The key has already been through one restart, so the deletion itself must be saved for it to
    // stay away after the next.
    Preferences::DeleteKey("deleted");
    game.Restart();

    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::GetString("", "missing"), "");
    EXPECT_EQ(Preferences::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Preferences::GetFloat("float"), 1.0f / 3);
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
}

TEST(Preferences, ASaveThatFailsAtAnyStepLeavesTheOldStoreOrTheNew) {
    Testing::Harness game;
    int failedSaves = 0;
    // Each pass makes a later step of the save fail, until one pass gets through untouched. If a
    // save took 5 steps, pass 6 would refuse none and leave steps at 5; then 5 >= 6 is false and
    // the loop ends.
    for (int failingStep = 1, steps = 1; steps >= failingStep - 1; ++failingStep) {
        Preferences::SetString("key", "old");
        ASSERT_TRUE(Preferences::Save());
        steps = 0;
        UseDiskGatedBy([&] { return ++steps != failingStep; });
        Preferences::SetString("key", "new");
        const bool saved = Preferences::Save();
        failedSaves += saved ? 0 : 1;
        game.KillAndRestart();
        EXPECT_EQ(Preferences::GetString("key"), saved ? "new" : "old") << "step " << failingStep;
    }
    EXPECT_GE(failedSaves, 4) << "opening, writing, syncing and renaming can each fail";
}

TEST(Preferences, AStoreCutShortAnywhereIsSetAside) {
    Testing::Harness game;
    const fs::path store = game.DataFolder() / "preferences";
    Preferences::SetInt("a", 1);
    Preferences::SetString("b", "text");
    ASSERT_TRUE(Preferences::Save());
    const std::string whole = Files().Read(store).value();

    int count = 0;
    // The cuts leave nothing, half, everything before the end marker, and all but the last byte.
    // The last one shows that even a single missing byte counts as damage.
    for (const std::size_t size : {std::size_t{0}, whole.size() / 2, whole.find("end"), whole.size() - 1}) {
        ASSERT_TRUE(Files().Write(store, whole.substr(0, size)));
        game.KillAndRestart();
        EXPECT_FALSE(Preferences::HasKey("a"));
        EXPECT_EQ(Files().Read(fmt::format("{}.unreadable-{}", store.string(), ++count)), whole.substr(0, size));
    }
}

TEST(Preferences, AStoreThatCannotBeSetAsideIsNotOverwritten) {
    Testing::Harness game;
    const fs::path store = game.DataFolder() / "preferences";
    ASSERT_TRUE(Files().Write(store, "damaged"));
    // The gate refuses exactly two steps: the counter goes from 2 to 1 and 0, which are not below
    // zero, and from -1 onwards every step passes. The first save therefore fails and the second
    // can both move the damaged store aside and write the new one.
    int failuresLeft = 2;
    UseDiskGatedBy([&] { return --failuresLeft < 0; });

    Preferences::SetInt("a", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Files().Read(store), "damaged");
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Files().Read(store.string() + ".unreadable-1"), "damaged");
}

} // namespace
