/*
 * Checks the helpers for digests, compression, version numbers, dates, text files and
 * placeholders, and then the localisation built on top of them. The first group is mostly fixed
 * input against fixed output, with a Testing::Harness where a language, a clock or a data folder
 * is needed. The localisation tests go through the running app of FrameworkTest, since the
 * language is chosen when the app starts and labels look up their text in a scene.
 */
#include "FrameworkTest.h"
#include "core/localisation/LocalisationKeys.h"
#include "core/localisation/LocalisationManager.h"
#include "core/localisation/UITextLookup.h"
#include "core/utils/Application.h"
#include "core/utils/Compression.h"
#include "core/utils/Crypto.h"
#include "core/utils/FileUtils.h"
#include "core/utils/TimeUtils.h"
#include "engine/ui/Text.h"

namespace {

TEST(Digests, MatchThePublishedTestVectorsAndReadTextAsAscii) {
    EXPECT_EQ(Crypto::GetHMAC("Jefe", "what do ya want for nothing?"), "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
    EXPECT_EQ(Encryption::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Encryption::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // A character outside ASCII counts as one question mark, however many bytes it has: 絵 takes
    // three in UTF-8 and still equals a single "?".
    EXPECT_EQ(Crypto::GetHMAC("clé", "絵"), Crypto::GetHMAC("cl?", "?"));
}

TEST(Compression, GivesBackAnyTextWithoutItsByteOrderMark) {
    std::string longText;
    for (int i = 0; i < 30000; ++i) {
        // Gives about 256,000 digits in the end, so a decompressor that works through a fixed
        // buffer has to go round many times.
        longText += std::to_string(i * 7919);
    }
    for (const std::string& text : {std::string(), std::string("größe 絵"), longText}) {
        EXPECT_EQ(Compression::DecompressStringGZip(Compression::CompressStringGZip(text)), text);
    }
    EXPECT_EQ(Compression::DecompressStringGZip(Compression::CompressStringGZip("\xEF\xBB\xBF{}")), "{}");
}

TEST(Versions, AreCutPaddedAndComparedByNumber) {
    // The number is how many parts to keep, and even -1 leaves the first one.
    EXPECT_EQ(Application::GetApplicationVersion(-1), "1");
    EXPECT_EQ(Application::GetApplicationVersion(2), "1.3");
    EXPECT_EQ(Application::GetApplicationVersion(5), "1.3.1.1129.0");
    // Compared as text, "1.10" would come before "1.9.9"; as numbers, 10 is above 9.
    EXPECT_TRUE(Application::PrecedesVersion("1.9.9", "1.10"));
    EXPECT_TRUE(Application::PrecedesVersion("1", "1.0.1"));
    EXPECT_FALSE(Application::PrecedesVersion("1.3.0", "1.3.0"));
    EXPECT_FALSE(Application::PrecedesVersion("2.0", "1.9"));
}

TEST(TimeUtils, ConvertsAndSpellsDates) {
    const Testing::Harness app({.language = "de_DE"});
    const std::int64_t time = TimeUtils::GetTimeMills(2021, 3, 5);
    // One second past midnight UTC, as 1614902400 is the start of that day. A date before 1970
    // gives 0 instead of a negative time.
    EXPECT_EQ(time, 1614902401000);
    EXPECT_EQ(TimeUtils::GetTimeMills(1969, 12, 31), 0);
    EXPECT_EQ(TimeUtils::GetDateStringFromEpochTime(time), "5 März 2021");
    EXPECT_EQ(TimeUtils::GetDateStringAsNumberFormatFromEpochTime(time), "5.03.21");
    EXPECT_EQ(TimeUtils::GetDayOfTheWeek(), 1) << "the test clock starts on a Monday";
    // Sunday is 0, and the offset in days wraps both ways: 1 - 2 gives 6, 1 + 6 gives 0.
    EXPECT_EQ(TimeUtils::GetDayOfTheWeek(-2), 6);
    EXPECT_EQ(TimeUtils::GetDayOfTheWeek(6), 0);
}

TEST(FileUtils, ReplacesAFileAndFindsItWithoutItsExtension) {
    const Testing::Harness app;
    const std::filesystem::path folder = app.DataFolder() / "notes";
    ASSERT_TRUE(FileUtils::CreateWriteTextFile(folder, "a.txt", "a long first text"));
    // Shorter than the first text, so anything left over from it would show up behind the 42.
    ASSERT_TRUE(FileUtils::CreateWriteTextFile(folder, "a.txt", 42));
    EXPECT_EQ(FileUtils::ReadTextFile(folder / "a"), "42");
    EXPECT_EQ(FileUtils::ReadTextFile(folder / "b"), std::nullopt);
    EXPECT_FALSE(FileUtils::CreateWriteTextFile(folder / "a.txt", "below", "a file"));
}

TEST(TextFormat, FillsPlaceholdersAndLeavesAMalformedTextAlone) {
    // The last argument looks like a placeholder itself, to show that inserted text is not filled
    // in again.
    const auto format = [](std::string_view text) { return TextFormat::Format(text, 7, -1234567, 1234.56f, "{0}"); };
    const std::vector<std::pair<std::string, std::string>> filled{
        {"{3} {0}{0} {2}", "{0} 77 1234.56"},
        {"{0:D2} {1:D8} {0:F1} {0:00}", "07 -01234567 7.0 07"},
        {"{1:N0} {2:N1} {2:F0} {2:0.000} {0:N}", "-1,234,567 1,234.6 1235 1234.560 7.00"},
        {"{{{0}}} {3:N0}", "{7} {0}"},
        {"{1:#,##0} {2:#,##0.00} {0:#,000}", "-1,234,567 1,234.56 007"}};
    for (const auto& [text, expected] : filled) {
        EXPECT_EQ(format(text), expected);
    }
    // One bad placeholder leaves the whole text as it is, good ones included: "{0} {" does not
    // become "7 {".
    for (const char* text :
         {"{0} {", "{0} }", "{}", "{4}", "{-1}", "{a}", "{0:Q}", "{2:D2}", "{0:D999999}", "{0{1}}"}) {
        EXPECT_EQ(format(text), text);
    }
    EXPECT_EQ(TextFormat::Number(-0.2, "N0"), "0");
    // The text that stands for a missing key can arrive here as a format; the number is then
    // written plainly.
    EXPECT_EQ(TextFormat::Number(1000, "-KEY NOT FOUND-"), "1000");
}

class Localisation : public FrameworkTest {};

TEST_F(Localisation, FollowsTheDeviceThenItsBaseLanguageThenEnglish) {
    for (const auto& [language, title] :
         {std::pair("de_AT", "Einstellungen"), {"xx_YY", "Settings"}, {"", "Settings"}}) {
        m_app.Options().language = language;
        m_app.Restart();
        EXPECT_EQ(Lumora::GetLocalisedText(LocalisationKeys::Settings_Title), title) << language;
    }
    // Relies on the loop ending with the empty language, which gives English.
    EXPECT_EQ(Lumora::GetLocalisedText(LocalisationKeys::LevelUpScreen_UnlockedCount, 3, 5), "3/5 paintings");
    for (const char* key : {"", "Settings", "Settings.", "Settings.Title.More", "Nowhere.Title"}) {
        EXPECT_EQ(Lumora::GetLocalisedText(key), "-KEY NOT FOUND-") << key;
    }
}

TEST_F(Localisation, KeepsListsByTheirPathsAndSkipsABrokenOrRepeatedTable) {
    LocalisationManager texts;
    EXPECT_EQ(texts.GetString("Menu.Title"), "-KEY NOT FOUND-");
    texts.SetLanguage("lists");
    // SetLanguage has already read this table, so a second reading is refused.
    EXPECT_FALSE(texts.ReadLanguageFile("lists"));
    EXPECT_EQ(texts.GetArrayCount("Menu.Names"), 2);
    EXPECT_EQ(texts.GetArrayEntry("Menu.Names", 1), "Bo");
    EXPECT_THAT(texts.GetArrayRandomEntry("Menu.Names"), testing::AnyOf("Al", "Bo"));
    EXPECT_EQ(texts.GetArrayEntry("Menu.Names", 2), "-KEY NOT FOUND-");
    EXPECT_EQ(texts.GetArrayRandomEntry("Menu.Title"), "-KEY NOT FOUND-");

    // Announced before the language is set, because the error is logged while the table is read.
    // The English text then steps in.
    Testing::ExpectError("The text file is not in JSON format, ");
    texts.SetLanguage("broken");
    EXPECT_EQ(texts.GetString("Settings.Title"), "Settings");
}

TEST_F(Localisation, ALabelLooksEachKeyUpOnceAndKeepsATextThatCodeHasSet) {
    const auto label = m_app.Build("{name: Label, rect: {}, Text: {}, UITextLookup: {stringKey: Settings.Title}}");
    EXPECT_EQ(m_app.TextOf("Label"), "Settings");
    label->GetComponent<Engine::Text>()->SetText("Mine");
    m_app.Step();
    // The key is the one already looked up, so the text set by code stays; only a different key
    // replaces it.
    label->GetComponent<UITextLookup>()->SetText("Settings.Title");
    EXPECT_EQ(m_app.TextOf("Label"), "Mine");
    label->GetComponent<UITextLookup>()->SetText("StartScreen.Play");
    EXPECT_EQ(m_app.TextOf("Label"), "Play");
}

} // namespace
