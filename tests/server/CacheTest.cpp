/*
 * Drives the client's cache of objects and replies through a running harness, from the arrival of
 * a reply's resources to a later start that reads them back from disk. Helpers build currency
 * records as JSON text, hand them to the cache under a request key and ask it again by key, by ids
 * or by search. The fixture adds saved files, files placed by hand and restarts as an updated
 * version. Many checks go by the name of currency "a", since the name tells which copy has won.
 * The format test works on bytes in memory, and the final test follows an upload that is sent
 * again after a restart.
 */
#include "ServerFixture.h"

#include "core/behaviours/WaitForThreadedTask.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "platform/files/DiskFileSystem.h"
#include "records/documents/EconomyRecords.h"
#include "records/settings/GameSettings.h"
#include "server/cache/CacheSerializer.h"

#include <fmt/format.h>
#include <fstream>

namespace {

using namespace Testing;
using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::SizeIs;
using Path = std::filesystem::path;

/// A currency as the server sends it.
std::string Coin(const std::string& id, const std::string& name, int updatedOn = 1) {
    // Doubled braces are literal ones to fmt. The result is a bare member without outer braces, so
    // several can be joined with commas inside a larger object.
    return fmt::format(R"("{0}": {{"object_type": "currency", "object_id": "{0}", "name": "{1}", "updated_on": {2}}})",
                       id, name, updatedOn);
}

std::string Hits(const std::string& records) {
    return R"({"hits": {)" + records + "}}";
}

// Gives an empty string when the lookup finds nothing, so a joined check such as NameOf("a") +
// NameOf("b") == "Newer" proves that one is present and the other absent.
std::string NameOf(const std::string& id) {
    const auto currency = Client().GetObjectFromCache<Currency>(id);
    return currency ? currency->name : "";
}

ServerCache& Cache() {
    return Client().GetServerCache();
}

/// Takes in resources as the reply to a request that is kept on disk.
ServerCache::Reply Receive(const std::string& resources, const std::string& key = "key", bool toDisk = true) {
    QueueItem item;
    item.cacheKey = key;
    item.request.cacheToDisk = toDisk;
    return Cache().CreateObjectHandler(TableOf(resources), item);
}

// Asks for an answer from the cache itself. With an empty request only the key can match; ids or a
// search in the request give it other ways to answer. The result tests false when nothing fits.
ServerCache::Reply LocalAnswer(Server::Request request, const std::string& key = "other") {
    QueueItem item;
    item.cacheKey = key;
    item.request = std::move(request);
    return Cache().GetCachedObjectHandler(item);
}

class Offline : public testing::Test {
protected:
    Path File(const char* suffix) const { return harness.DataFolder() / (std::string("orvik_cache.") + suffix); }

    static void Put(const Path& file, const std::string& bytes) {
        // An output stream doesn't create missing folders. The temporary stream closes at the end
        // of the next statement, so the bytes are written out before this returns.
        create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    /// Saves a cache whose one currency has this name, and gives the file.
    std::string Save(const std::string& name) {
        // The version must rise with each save, because a record whose updated_on is merely equal
        // doesn't replace the cached one.
        Receive(Hits(Coin("a", name, ++m_version)));
        // Passing false saves without the threaded task, so the file can be read back on the next
        // line.
        Client().WriteOutCache(false);
        return Engine::Files().Read(File("dat.gz1")).value_or("");
    }

    /// Restarts as the first run after an update, with whatever has been put into `shipped` among the assets.
    void Update(bool frozen) {
        Engine::Preferences::SetString("authGameEditionVersion", "1.2.9");
        Engine::Preferences::SetInt("freezeRequests", frozen ? 1 : 0);
        // The folder is added before the start, so that the shipped files can be found while the
        // cache loads.
        harness.Options().beforeStart = [this] { Engine::Resources::AddFolder(shipped.Path()); };
        harness.Restart();
    }

    // Declared before the harness, so it is built first and outlives it on destruction.
    TemporaryFolder shipped;
    Harness harness{{.scene = "Framework"}};

private:
    // Keeps counting across restarts within a test, so a new save also outranks a record loaded
    // from disk.
    int m_version = 0;
};

using Replies = Offline;
using CacheFiles = Offline;

TEST_F(Replies, HitsFollowTheOrderAndUnreadableOnesAreSkipped) {
    const auto reply = Receive(R"({"order": ["b", "odd", 7, "bad", "gone", "a"], "hits": {)" + Coin("a", "A") + "," +
                               Coin("b", "B") + R"(, "odd": {"object_type": "riddle"},
                               "bad": {"object_type": "currency", "gifted_at_registration": "many"}}})");
    // The number 7 is dropped for not being a string, while ids without a usable record keep their
    // place. That puts "bad" at index 2 and "a" at index 4, though only two hits exist.
    EXPECT_THAT(reply->GetOrder(), ElementsAre("b", "odd", "bad", "gone", "a"));
    EXPECT_EQ(reply->GetNumHitIDs(), 2);
    EXPECT_EQ(reply->GetHitFromIndex<Currency>(4)->name, "A");
    EXPECT_THAT(reply->GetHits<Currency>(), SizeIs(2));
    // Covers an unreadable record, an index just past the five ids, and a currency asked for as a
    // bank.
    EXPECT_FALSE(reply->GetHitFromIndex(2) || reply->GetHitFromIndex(5) || reply->GetHit<Bank>("a"));
    EXPECT_FALSE(Cache().GetObject("bad"));
}

TEST_F(Replies, ResourcesOfOtherShapesAreUnderstoodOrPassedOver) {
    // In turn: no order, so the hits' own order counts; a single string as order; a record named
    // by object_id beside it; and wrong types throughout, which give an empty reply.
    const std::pair<std::string, std::vector<std::string>> CASES[] = {
        {Hits(Coin("b", "B") + "," + Coin("a", "A")), {"b", "a"}},
        {R"({"order": "a", "hits": {)" + Coin("a", "A") + "}}", {"a"}},
        {R"({"object_id": "a", )" + Coin("a", "A") + "}", {"a"}},
        {R"({"hits": [1], "order": {}, "helper_objects": 3, "extra_data": [], "object_id": 4})", {}},
    };
    for (const auto& [resources, order] : CASES) {
        const auto reply = Receive(resources);
        EXPECT_EQ(reply->GetOrder(), order) << resources;
        EXPECT_THAT(reply->GetHits<Currency>(), SizeIs(order.size())) << resources;
        EXPECT_FALSE(reply->GetHelperObject<Currency>()) << resources;
    }

    // The settings record carries neither type nor id, and takes its id from its key. The creation
    // key inside extra_data wins over the outer one and must stay out of the printed form.
    const auto reply = Receive(R"({"settings": {"abGroup": "b"}, "creation_key": "outer",
                                   "extra_data": {"creation_key": "secret"}})");
    EXPECT_EQ(reply->GetHelperObject<GameSettings>()->abGroup, "b");
    EXPECT_EQ(reply->GetHelperObjectsDictionary<GameSettings>()["settings"]->objectID, "settings");
    EXPECT_EQ(reply->GetCreationKey(), "secret");
    EXPECT_THAT(reply->ToString(), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(Replies, AReplyGivesTheNewestCopyAndOutlivesTheCachedOne) {
    const auto reply = Receive(Hits(Coin("a", "First", 5)));
    Receive(Hits(Coin("a", "Equal", 5)), "other", false);
    // Both copies have updated_on 5, so the one already cached stays. The later copy with 6
    // replaces it, and the earlier reply then shows that one.
    EXPECT_EQ(reply->GetHit<Currency>("a")->name, "First");
    Receive(Hits(Coin("a", "Newer", 6) + "," + Coin("b", "B")), "other", false);
    EXPECT_EQ(reply->GetHit<Currency>("a")->name, "Newer");

    // Clearing spares "a", which belongs to the reply kept on disk, but drops "b" and the reply
    // under "other". Once "a" is removed as well, the reply falls back on the copy it came with.
    Client().ClearCache();
    EXPECT_EQ(NameOf("a") + NameOf("b"), "Newer");
    EXPECT_FALSE(LocalAnswer({}, "other"));
    Cache().RemoveObject("a");
    EXPECT_EQ(reply->GetHit<Currency>("a")->name, "First");
}

TEST_F(Replies, CachedRecordsAnswerByIdOrBySearchAndAreAsOldAsTheOldest) {
    const auto filed = Receive(Hits(Coin("a", "A", 30) + "," + Coin("b", "B", 20)));
    // One missing id is enough to refuse the answer. With both present, the creation time is the
    // lower of 30 and 20.
    EXPECT_FALSE(LocalAnswer({.cacheObjectIDs = {"a", "missing"}}));
    EXPECT_EQ(LocalAnswer({.cacheObjectIDs = {"b", "a"}}, "ids")->GetCreationTime(), 20);

    auto search = CacheSearchCriteria::Of<Currency>();
    search.fieldData["name"] = "C";
    EXPECT_FALSE(LocalAnswer({.hitCacheSearch = search}));
    search.fieldData["name"] = "A";
    const auto found = LocalAnswer({.hitCacheSearch = search});
    EXPECT_THAT(found->GetOrder(), ElementsAre("a"));
    EXPECT_EQ(found->GetCreationTime(), 30);

    const auto local = Client().CreateServerObject<Currency>();
    // Without field data the search matches each currency, including the one made locally. The
    // finds are merged into the reply already filed under "key", which is changed in place, and a
    // removed object leaves its order again.
    search.fieldData.clear();
    search.includeInServerResponse = true;
    EXPECT_EQ(LocalAnswer({.hitCacheSearch = search}, "key"), filed);
    EXPECT_THAT(filed->GetOrder(), ElementsAre(local->objectID, "a", "b"));
    Client().RemoveServerObject(*local);
    EXPECT_THAT(LocalAnswer({.hitCacheSearch = search}, "key")->GetOrder(), ElementsAre("a", "b"));
}

TEST_F(CacheFiles, OnlyWhatIsMarkedComesBackAndInItsNewestForm) {
    Save("Old");
    // Version 9 outranks the saved 1, but this reply isn't marked for disk. "a" is still saved in
    // its new form because the marked reply refers to it, while "b" has no such tie.
    Receive(Hits(Coin("a", "New", 9) + "," + Coin("b", "B")), "other", false);
    harness.Pause();
    harness.Step();
    harness.KillAndRestart();
    EXPECT_EQ(LocalAnswer({}, "key")->GetHit<Currency>("a")->name, "New");
    EXPECT_FALSE(LocalAnswer({}, "other") || Cache().GetObject("b"));
}

TEST_F(CacheFiles, ADamagedNewestFileGivesWayToTheOneBefore) {
    const std::string before = Save("Before");
    const std::string newest = Save("Newest");
    // Replaces the length in the first four bytes. The sv suffix on the literals keeps embedded
    // zeros, which a plain C string would end at.
    const auto withLength = [&](std::string_view length) { return std::string(length) + newest.substr(4); };
    const std::pair<std::string, const char*> CASES[] = {
        {newest, "Newest"},
        {"", "Before"},
        {newest.substr(0, newest.size() / 2), "Before"},
        {newest.substr(0, newest.size() - 1), "Before"},
        {withLength("\xFF\xFF\xFF\xFF"sv), "Before"},
        {withLength("\xFF\xFF\xFF\x7F"sv), "Before"},
        {withLength("\x01\0\0\0"sv), "Before"},
        {CacheContainer::Pack("of another format"), ""},
    };
    // Damage leads to the previous file, but a container that unpacks well and holds another
    // format leaves the cache empty, without that fallback. As the last case, it also accounts for
    // both files being gone afterwards.
    for (const auto& [file, name] : CASES) {
        // The client must be down before the files are placed, and both are placed anew so that no
        // round depends on the one before.
        harness.Kill();
        Put(File("dat.gz1"), file);
        Put(File("dat.gz2"), before);
        harness.Start();
        EXPECT_EQ(NameOf("a"), name) << file.size();
    }
    EXPECT_FALSE(exists(File("dat.gz1")) || exists(File("dat.gz2")));
}

TEST_F(CacheFiles, TheFileToLoadCanBeChosenOnce) {
    Save("Before");
    Save("Newest");
    Engine::Preferences::SetInt("FILE_TO_LOAD", 2);
    // The choice has to reach the disk before the kill. Loading then resets it to -1, so it holds
    // for one start.
    ASSERT_TRUE(Engine::Preferences::Save());
    harness.KillAndRestart();
    EXPECT_EQ(NameOf("a"), "Before");
    EXPECT_EQ(Engine::Preferences::GetInt("FILE_TO_LOAD"), -1);
}

TEST_F(CacheFiles, SavesThatKeepFailingAtAnyStepLoseNothing) {
    bool failed = true;
    for (int goodSteps = 0; failed; ++goodSteps) {
        Save("Good");
        int steps = 0;
        failed = false;
        // Lets goodSteps file operations succeed and fails the rest: with 2, counts 0 and 1 pass
        // and count 2 fails. The outer loop ends with the first round in which no operation
        // failed.
        Engine::Services::Provide<Engine::FileSystem>(std::make_shared<Platform::DiskFileSystem>([&] {
            failed = failed || steps >= goodSteps;
            return steps++ < goodSteps;
        }));
        for (int attempt = 0; attempt < 3; ++attempt) {
            // Starting the count again makes each of the three attempts fail at the same step,
            // which tests whether repeated failures use up the good files.
            steps = 0;
            Save("Next");
        }
        harness.KillAndRestart();
        EXPECT_THAT(NameOf("a"), testing::AnyOf("Good", "Next")) << goodSteps;
    }
    // The last round ran without failures, so here the new name is required and the old one no
    // longer accepted.
    EXPECT_EQ(NameOf("a"), "Next");
    EXPECT_TRUE(WasLogged("Failed to serialize. Reason: "));
}

TEST_F(CacheFiles, AThreadedSaveLandsUnlessALaterOneOvertakesIt) {
    for (const bool overtaken : {false, true}) {
        Save("Before");
        // Changes the cached object in place, so no newer version is needed for the save to pick
        // it up.
        Client().GetObjectFromCache<Currency>("a")->name = "Threaded";
        Client().WriteOutCache(true);
        if (overtaken) {
            Save("Later");
        }
        // Waits for the threaded task even when overtaken, since its late finish is what could put
        // the older data over "Later".
        ASSERT_TRUE(harness.RunUntil([] { return !WaitForThreadedTask::AnyExists(); }));
        harness.KillAndRestart();
        EXPECT_EQ(NameOf("a"), overtaken ? "Later" : "Threaded");
    }
}

TEST_F(CacheFiles, TheOlderFormsAreStillRead) {
    const std::string container = Save("Old");
    const std::pair<const char*, std::string> FORMS[] = {{"dat.bz", container},
                                                         {"dat", *CacheContainer::Unpack(container)}};
    for (const auto& [suffix, bytes] : FORMS) {
        // Removes the files of the current form, so that the start has to read the older one.
        Client().NukeLocalCache();
        Put(File(suffix), bytes);
        harness.KillAndRestart();
        EXPECT_EQ(NameOf("a"), "Old") << suffix;
    }

    Client().NukeLocalCache();
    Put(File("txt"), R"({"cached_objects": {)" + Coin("a", "Oldest") +
                         R"(}, "cached_requests": {"key": {"creation_time": 5, "order": ["a"], "hit_ids": ["a"]}}})");
    Put(shipped.Path() / "Configs/orvik_cache_serialized.bytes", "");
    Update(false);
    EXPECT_EQ(LocalAnswer({}, "key")->GetHit<Currency>("a")->name, "Oldest");
}

TEST_F(CacheFiles, AnUpdateKeepsTheBankAndTheInventoryAndTakesTheRestFromTheShippedCopy) {
    // "Shipped" is saved first and so has the lower version, yet it must win over "Fetched" after
    // the update: for such records the source decides, not updated_on.
    Put(shipped.Path() / "Configs/orvik_cache_serialized.bytes", Save("Shipped"));
    Save("Fetched");
    Receive(Hits(Coin("b", "B") + R"(, "bank": {"object_type": "bank", "balances": {"coin": 7}},
                 "items": {"object_type": "base_inventory", "balances": {"brush": 2}})"),
            "owned");
    Update(false);
    EXPECT_TRUE(Client().IsNewVersion());
    // The second start shows that the merged result was saved and that the new version is reported
    // for one run only.
    harness.KillAndRestart();

    EXPECT_FALSE(Client().IsNewVersion());
    EXPECT_EQ(Client().GetObjectFromCache<Bank>("bank")->balances["coin"], 7);
    EXPECT_EQ(Client().GetObjectFromCache<Inventory>("items")->balances["brush"], 2);
    EXPECT_EQ(NameOf("a") + NameOf("b"), "Shipped");
    EXPECT_FALSE(LocalAnswer({}, "owned"));
}

TEST_F(CacheFiles, AnUpdateWhileFrozenPatchesTheOldCacheWithTheLaterDiffs) {
    const auto diff = [this](const std::string& version, const std::string& records) {
        Put(shipped.Path() / ("Configs/Diffs/" + version + ".json"), R"({"cached_objects": {)" + records + "}}");
    };
    // The list mixes in a blank line, a word and a Windows line ending. Versions must compare by
    // number: 1.2.10 comes after 1.2.9, although it sorts before it as text.
    Put(shipped.Path() / "Configs/Diffs/DiffVersions.txt", "1.2.9\n\nsoon\n1.2.10\r\n1.3\n");
    diff("1.2.9", Coin("old", "Old"));
    diff("1.2.10", R"("a": {"plural": "Patched"}, )" + Coin("new", "New"));
    diff("1.3", R"("a": {"name": "Half", "gifted_at_registration": "many"})");
    Save("Kept");
    Update(true);
    harness.KillAndRestart();
    // The diff for 1.2.9 isn't later than the old version, so "old" adds nothing. The one for 1.3
    // has an unreadable field, so its name "Half" isn't applied either. The 1.2.10 patch sets the
    // plural and leaves the name alone.
    EXPECT_EQ(NameOf("a") + NameOf("old") + NameOf("new"), "KeptNew");
    EXPECT_EQ(Client().GetObjectFromCache<Currency>("a")->plural, "Patched");
}

TEST(CacheFormat, KeepsOrderAndNumberKindsAndRefusesDamage) {
    // The keys are out of alphabetical order and the value 1 appears as three number kinds, so a
    // reader that sorts or converts would fail the comparison. The string needs its explicit
    // length because it begins with a zero byte.
    const Json::Table data = {{"z", Json::List{1, std::int64_t{1}, 1.0f, 0.1, true, nullptr}},
                              {"a", Json::Table{{"", std::string("\0\xFF", 2)}}}};
    const std::string bytes = CacheSerializer{.localCache = data}.Serialize();
    EXPECT_EQ(CacheSerializer::Deserialize(bytes)->localCache, data);

    EXPECT_FALSE(CacheSerializer::Deserialize(bytes + '\0'));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        EXPECT_FALSE(CacheSerializer::Deserialize(bytes.substr(0, i))) << i;
        std::string changed = bytes;
        changed[i] = '\xFE';
        const auto read = CacheSerializer::Deserialize(changed);
        // A changed byte must lead to refusal or to different data. Positions that held 1 are
        // exempt, as the change may leave equal data there.
        EXPECT_TRUE(!read || read->localCache != data || bytes[i] == '\x01') << i;
    }

    // The length 14 is given because the literal contains zeros. The loop then adds a million
    // bytes of nesting that is never closed, on which a reader recursing without a limit could
    // exhaust the stack.
    std::string bottomless("PDSC\x01\x08\x01\0\0\0\0\0\0\0", 14);
    for (int depth = 0; depth < 200'000; ++depth) {
        bottomless.append("\x07\x01\0\0\0", 5);
    }
    EXPECT_FALSE(CacheSerializer::Deserialize(bottomless));
}

using SavedRequests = SignedIn;

TEST_F(SavedRequests, AnUploadOutlivesTheRunWithItsSignatureUntilItIsAnswered) {
    // Values that a save could easily alter: unsorted keys, a double beside a float, and 2^40 =
    // 1099511627776, which doesn't fit in 32 bits.
    const Json::Table args = {{"z", 0.1}, {"y", 0.1f}, {"a", std::int64_t{1} << 40}};
    const auto sent = [this] { return peer.Requests("pictoduel/levels"); };
    peer.AddScript("pictoduel/levels", {.status = Server::LOCKED});
    Ask({.endpoint = "pictoduel/levels", .requestData = {.args = args}, .retryRequestFromDisk = true});
    Ask({.endpoint = "probe"});
    // Both requests must have arrived before the restart, or the counts below would prove nothing.
    ASSERT_TRUE(harness.WaitForRequests("pictoduel/levels") && harness.WaitForRequests("probe"));

    harness.Restart();
    ASSERT_TRUE(harness.Settle());
    ASSERT_THAT(sent(), SizeIs(2));
    EXPECT_EQ(sent()[1].status, 200);
    EXPECT_EQ(TableOf(sent()[1].payload)["request_data"], TableOf(sent()[0].payload)["request_data"]);

    harness.Restart();
    ASSERT_TRUE(harness.Settle());
    // The upload was answered with 200 after the first restart, so it isn't sent a third time. The
    // probe, not marked for retry from disk, was sent just once.
    EXPECT_THAT(sent(), SizeIs(2));
    EXPECT_THAT(peer.Requests("probe"), SizeIs(1));
}

} // namespace
