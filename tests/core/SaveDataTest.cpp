/*
 * Checks how saved values are grouped into buckets, written to the preferences and read back, even
 * when the stored text is damaged. Setters change a bucket in memory, Save writes the changed
 * ones, and Load replaces the manager, so what is read afterwards has come out of storage. Most
 * tests use a single key whose bucket is stored under the preference GDPR, which lets them plant
 * or inspect the raw text. After planting text a test has to call Load, because the running
 * manager keeps its own copy.
 */
#include "core/json/JsonSerializer.h"
#include "core/save/Buckets.h"
#include "core/save/SaveDataManager.h"
#include "core/utils/Compression.h"
#include "engine/io/Preferences.h"
#include "support/Harness.h"

#include <fstream>

namespace {

namespace Preferences = Engine::Preferences;
using testing::ElementsAre;

// Each value's name adds a suffix to this key: the suffix 3 is stored as agreed_3 and an empty one
// as agreed_.
constexpr std::string_view KEY = BucketGDPR::AGREED;

// The harness is declared before the manager and is therefore destroyed after it, so the services
// outlast their user.
class SaveData : public testing::Test {
protected:
    void SetUp() override { Load(); }

    // Does not save first. A test that wants to keep its pending changes calls SaveAndLoad.
    void Load() {
        m_saves = std::make_unique<SaveDataManager>();
        m_saves->Initialise(m_project);
    }

    void SaveAndLoad() {
        m_saves->Save();
        Load();
    }

    bool IsDirty() const { return m_saves->GetBucketForKey(KEY)->NeedsSaveToDisk(); }

    Testing::Harness m_app;
    // Stays empty unless a test supplies its own buckets, which it has to do before calling Load.
    Engine::Ref<SaveDataInterface> m_project;
    std::unique_ptr<SaveDataManager> m_saves;
};

TEST_F(SaveData, EveryKindOfValueSurvivesARestart) {
    const Engine::OrderedMap<std::string, float> prices{{"z", 2}, {"a", 0.25f}};
    m_saves->SetInt(KEY, "int", INT32_MIN);
    // JSON writes a whole float as 3, without a point, so GetFloat has to accept an integer as
    // well.
    m_saves->SetFloat(KEY, "whole", 3);
    m_saves->SetFloat(KEY, "tiny", 1e-7f);
    m_saves->SetBool(KEY, "bool", true);
    m_saves->SetLong(KEY, "long", INT64_MAX);
    m_saves->SetString(KEY, "text", "\"絵\"\n🎨");
    m_saves->SetList<std::int64_t>(KEY, "list", {1, INT64_MAX});
    m_saves->SetList<bool>(KEY, "flags", {true, false});
    m_saves->SetDictionary(KEY, "prices", prices);
    m_saves->Save();
    // The app is killed, not closed, so the values have to come from the explicit Save above.
    m_app.KillAndRestart();
    Load();

    EXPECT_EQ(m_saves->GetInt(KEY, "int"), INT32_MIN);
    EXPECT_EQ(m_saves->GetFloat(KEY, "whole"), 3);
    EXPECT_EQ(m_saves->GetFloat(KEY, "tiny"), 1e-7f);
    // A saved bool can be read as an int, with true as 1.
    EXPECT_EQ(m_saves->GetInt(KEY, "bool"), 1);
    EXPECT_EQ(m_saves->GetLong(KEY, "long"), INT64_MAX);
    EXPECT_EQ(m_saves->GetString(KEY, "text"), "\"絵\"\n🎨");
    EXPECT_THAT(m_saves->GetList<std::int64_t>(KEY, "list"), ElementsAre(1, INT64_MAX));
    EXPECT_THAT(m_saves->GetList<bool>(KEY, "flags"), ElementsAre(true, false));
    EXPECT_EQ((m_saves->GetDictionary<std::string, float>(KEY, "prices")), prices);
}

TEST_F(SaveData, AStoredBucketDecodesWithTheOrdinaryCommands) {
    m_saves->SetInt(KEY, "3", 1);
    m_saves->Save();
    const Json::Value stored = JsonSerializer::JsonDecode(Preferences::GetString("GDPR"));
    const Json::Table& record = *stored.If<Json::Table>();
    EXPECT_EQ(*record.Find("version"), Json::Value("1.3.1.1129"));
    EXPECT_EQ(*record.Find("compressed"), Json::Value(true));

    const std::string file = m_app.DataFolder() / "bucket.json";
    // Unpacks the data with the shell's own tools, which proves it is plain Base64 around gzip.
    // The machine that runs the test needs both commands.
    const std::string command = "echo " + *Json::Find<std::string>(record, "data") + " | base64 -d | gzip -d > " + file;
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream decoded(file);
    EXPECT_EQ(JsonSerializer::JsonDecode(std::string(std::istreambuf_iterator<char>(decoded), {})),
              Json::Value(Json::Table{{"agreed_3", 1}}));
}

TEST_F(SaveData, AValueThatCannotBeEncodedIsIgnoredAndCostsNoOther) {
    m_saves->SetFloat(KEY, {}, 1.5f);
    // The refused NaN must leave the 1.5 set just before under the same name. If it were stored,
    // encoding would fail for the whole bucket and the other values would be lost with it.
    m_saves->SetFloat(KEY, {}, NAN);
    m_saves->SetFloat(KEY, "other", INFINITY);
    m_saves->SetValue(KEY, "nested", Json::List{NAN});
    m_saves->SetList<float>(KEY, {}, {NAN});
    SaveAndLoad();
    EXPECT_EQ(m_saves->GetBucketForKey(KEY)->GetData(), (Json::Table{{"agreed_", 1.5f}}));
}

TEST_F(SaveData, AValueOfTheWrongTypeReadsAsTheDefault) {
    // Plants a plain table without the compressed wrapper, which is loaded too.
    Preferences::SetString("GDPR", R"({"agreed_text": "abc", "agreed_big": 5000000000, "agreed_float": 1.5,
        "agreed_list": "{\"savedList\": [1, \"x\"]}", "agreed_map": "{\"key\": [1, 2], \"value\": [5]}"})");
    Load();
    for (const char* suffix : {"text", "big", "float"}) {
        // Nothing is converted to fit: 1.5 is not cut to 1, and 5000000000 is too large for an
        // int, so each gives the default.
        EXPECT_EQ(m_saves->GetInt(KEY, suffix, 7), 7) << suffix;
    }
    EXPECT_EQ(m_saves->GetFloat(KEY, "text", 7), 7);
    EXPECT_EQ(m_saves->GetString(KEY, "float", "none"), "none");
    // Longs are read from text. A stored number therefore gives the default, whereas text that is
    // no number gives 0.
    EXPECT_EQ(m_saves->GetLong(KEY, "big", 7), 7);
    EXPECT_EQ(m_saves->GetLong(KEY, "text", 7), 0);
    EXPECT_TRUE(m_saves->GetList<int>(KEY, "text").empty());
    // A single element of the wrong type empties the whole list, so the valid 1 is dropped too.
    EXPECT_TRUE(m_saves->GetList<int>(KEY, "list").empty());
    // Keys and values are paired by position up to the shorter list: 1 goes with 5, and the key 2
    // has no value.
    EXPECT_EQ((m_saves->GetDictionary<int, int>(KEY, "map")), (Engine::OrderedMap<int, int>{{1, 5}}));
}

TEST_F(SaveData, ADamagedBucketStartsEmptyAndLeavesTheOthersWhole) {
    const auto packed = [](const std::string& data) { return R"({"compressed": true, "data": ")" + data + "\"}"; };
    const std::string good = Compression::CompressStringGZip(R"({"agreed_": 1})");
    m_saves->SetBool(BucketRating::RATING_SHOWN, {}, true);
    m_saves->Save();
    // Each entry breaks at a later stage: no table, cut-off JSON, no data, no Base64, no gzip,
    // nothing at all, a gzip stream cut short, and sound gzip that holds a list instead of a
    // table.
    for (const std::string& damaged :
         {std::string("7"), std::string("{\"a"), std::string(R"({"compressed": true})"), packed("***"), packed("AAAA"),
          packed(""), packed(good.substr(0, 24)), packed(Compression::CompressStringGZip("[1]"))}) {
        SCOPED_TRACE(damaged);
        Preferences::SetString("GDPR", damaged);
        Load();
        EXPECT_TRUE(m_saves->GetBucketForKey(KEY)->GetData().empty());
        EXPECT_TRUE(m_saves->GetBool(BucketRating::RATING_SHOWN));
        // The emptied bucket must still work: a new value replaces the damaged text and survives
        // the next load.
        m_saves->SetInt(KEY, {}, 2);
        SaveAndLoad();
        EXPECT_EQ(m_saves->GetInt(KEY), 2);
    }
}

TEST_F(SaveData, OnlyAChangedBucketIsWritten) {
    // None of these calls changes a bucket: the first key is absent, and the undeclared one
    // belongs to no bucket, so its value is dropped.
    m_saves->DeleteKey(KEY, "absent");
    m_saves->SetInt("undeclared", {}, 1);
    m_saves->DeleteKey("undeclared", {});
    m_saves->Save();
    EXPECT_FALSE(Preferences::HasKey("GDPR"));
    EXPECT_EQ(m_saves->GetInt("undeclared", {}, 7), 7);

    m_saves->SetInt(KEY, {}, 1);
    // Only going into the pause saves; coming back from it leaves the change pending.
    m_saves->DoOnApplicationPause(false);
    EXPECT_TRUE(IsDirty());
    m_saves->DoOnApplicationPause(true);
    EXPECT_FALSE(IsDirty());
    // A deletion has to count as a change, or the old value would return with the next load.
    m_saves->DeleteKey(KEY, {});
    SaveAndLoad();
    EXPECT_EQ(m_saves->GetInt(KEY, {}, 7), 7);
}

TEST_F(SaveData, AMissingValueFallsBackOnThePlainPreferenceWithoutItsSuffix) {
    m_saves->SetInt(KEY, "3", 1);
    EXPECT_EQ(m_saves->GetInt(KEY, "5", -1), -1);
    Preferences::SetInt(KEY, 9);
    // The lookup tries the bucket, then the plain preference named by the key alone, then the
    // default. Suffix 5 is not in the bucket and gets 9, while suffix 3 keeps its own 1. GetLong
    // does not take the int preference.
    EXPECT_EQ(m_saves->GetInt(KEY, "5", -1), 9);
    EXPECT_EQ(m_saves->GetInt(KEY, "3", -1), 1);
    EXPECT_EQ(m_saves->GetLong(KEY, "5", -1), -1);
}

TEST_F(SaveData, AGameAddsBucketsButCannotTakeTheFrameworksOwn) {
    // Claims the name of a framework bucket but declares a different key, so looking up either key
    // shows which of the two is in place.
    struct Impostor : BucketBase {
        Impostor() : BucketBase("GDPR", {"impostor"}) {}
    };
    struct Project : SaveDataInterface {
        void CreateProjectBuckets(BucketList& buckets) override {
            buckets.push_back(std::make_unique<BucketPalette>());
            buckets.push_back(std::make_unique<Impostor>());
        }
    };
    // Has to exist before Load, because Initialise is given the project and collects its buckets.
    m_project = Engine::SceneObject::Create("Project")->AddComponent<Project>();
    Load();
    m_saves->SetBool(BucketPalette::COLOR_BLIND_ON, {}, true);
    SaveAndLoad();
    EXPECT_TRUE(m_saves->GetBool(BucketPalette::COLOR_BLIND_ON));
    EXPECT_FALSE(m_saves->GetBucketForKey("impostor"));

    // With true the new bucket replaces the one of the same name, so the old bucket's key is no
    // longer found.
    m_saves->AddBucket(std::make_unique<Impostor>(), true);
    EXPECT_TRUE(m_saves->GetBucketForKey("impostor"));
    EXPECT_FALSE(m_saves->GetBucketForKey(KEY));
}

TEST_F(SaveData, AServersCopyOnlyFillsTheGaps) {
    m_saves->SetInt(KEY, "1", 1);
    // The local 1 wins over the server's 5; only agreed_2, which is missing here, is taken over.
    m_saves->GetBucketForKey(KEY)->HandleServerData({{"agreed_1", 5}, {"agreed_2", 6}});
    EXPECT_EQ(m_saves->GetInt(KEY, "1"), 1);
    EXPECT_EQ(m_saves->GetInt(KEY, "2"), 6);
}

} // namespace
