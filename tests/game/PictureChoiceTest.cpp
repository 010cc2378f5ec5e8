/*
 * Checks how the next picture is picked and how the colour database is searched. A forced picture
 * comes first, then the list for the first games, then the starting images, from which recently
 * played ones are held back. The tests finish a level and read the current picture, while the list
 * of recent names is read from storage, where it must outlast a restart.
 */
#include "engine/base/Strings.h"
#include "game/RoundFixture.h"

#include <fmt/format.h>

namespace {

class PictureChoice : public RoundFixture {
protected:
    // Finishing the level makes the manager choose again, so each call moves on by one picture and
    // records the finished one as played.
    static std::string Next() {
        GameplayEvents::SendLevelCompleteEvent();
        return PictureManager::Instance()->GetCurrentPicture();
    }

    static void Offer(PictureManager::Names pictures) {
        // The list for the first games is emptied because it would win over the pictures offered
        // here.
        Settings().firstXGamesPaintingList.clear();
        Settings().startingImages = std::move(pictures);
    }
};

TEST_F(PictureChoice, AForcedPictureComesOnceAndBeforeTheFirstGames) {
    Settings().firstXGamesPaintingList = {"Fox", "Frog"};
    Lumora::SetString(BucketGameplay::FORCE_NEXT_WORD, "Panda");
    EXPECT_EQ(Next(), "Panda");
    EXPECT_EQ(Next(), "Fox");
    // The place in the list follows the recorded plays, not the finished levels: none gives Fox,
    // one gives Frog, and two run past its end.
    Lumora::RecordNewPlay();
    EXPECT_EQ(Next(), "Frog");
    Lumora::RecordNewPlay();
    EXPECT_THAT(Settings().startingImages, testing::Contains(Next()));
}

TEST_F(PictureChoice, HalfThePicturesRestAfterBeingPlayedAlsoAcrossRestarts) {
    for (std::size_t plays = 0; plays < Settings().firstXGamesPaintingList.size(); ++plays) {
        Lumora::RecordNewPlay();
    }
    std::vector<std::string> played{Next(), Next(), Next()};
    for (int round = 0; round < 40; ++round) {
        std::string next = Next();
        if (round % 10 == 0) {
            game.Restart();
            // The restart chooses again, so the picture taken before it was not played and must
            // not enter the history.
            next = PictureManager::Instance()->GetCurrentPicture();
        }
        EXPECT_THAT(std::vector(played.end() - 3, played.end()), testing::Not(testing::Contains(next)));
        played.push_back(next);
    }
    EXPECT_EQ(std::set(played.begin(), played.end()).size(), 6U);
    // The stored list ends with the picture before the newest, since a picture is added when its
    // level is finished. Spaces are removed so that the comparison does not depend on the JSON
    // layout.
    EXPECT_EQ(Engine::Strings::ReplaceAll(Lumora::GetString(BucketGameplay::LAST_WORDS), " ", ""),
              fmt::format(R"({{"lastWords":["{}"]}})", fmt::join(played.end() - 4, played.end() - 1, R"(",")")));
}

TEST_F(PictureChoice, ADamagedRecentListIsForgotten) {
    for (const char* saved : {"{", "[]", R"({"lastWords":7})", R"({"lastWords":[7,null]})"}) {
        Lumora::SetString(BucketGameplay::LAST_WORDS, saved);
        game.Restart();
        Next();
        // Watermelon is the picture that Next finishes; a surviving damaged entry would stand
        // beside it.
        EXPECT_EQ(Lumora::GetString(BucketGameplay::LAST_WORDS), R"({"lastWords":["Watermelon"]})") << saved;
    }
}

TEST_F(PictureChoice, APlayOncePictureDoesNotComeBackWhileThereIsAnother) {
    ColourManager::Instance()->SetDatabase({{.filename = "Cat.svg", .playOnce = true}, {.filename = "Fox.svg"}});
    Offer({"Cat", "Fox"});
    ForcePicture("Cat");
    for (int round = 0; round < 5; ++round) {
        // Fox repeats five times in a row, so keeping Cat away outweighs the rest a played picture
        // otherwise gets.
        EXPECT_EQ(Next(), "Fox");
    }
    Offer({"Cat"});
    EXPECT_EQ(Next(), "Cat");
    Offer({});
    EXPECT_EQ(Next(), "Cat");
}

TEST_F(PictureChoice, AnExactIdWinsThenASubstringThenTheFirstEntry) {
    const auto colours = ColourManager::Instance();
    // Caterpillar stands before Cat, so a search that took the first substring match would return
    // the wrong entry for "Cat".
    colours->SetDatabase({{.filename = "Sun.png"}, {.filename = "Caterpillar.png"}, {.filename = "Cat.png"}});
    EXPECT_EQ(colours->GetColourDBObject("Cat").filename, "Cat.png");
    EXPECT_EQ(colours->GetColourDBObject("pillar").filename, "Caterpillar.png");
    EXPECT_EQ(colours->GetColourDBObject("Dog").filename, "Sun.png");
    EXPECT_THAT(colours->GetDatabaseStrings(), testing::ElementsAre("Sun", "Caterpillar", "Cat"));
}

TEST_F(PictureChoice, ARoundSurvivesAnUnknownPictureAndBadPalettes) {
    // Nine colours and a default index of 40 put the index outside the palette; the empty database
    // covers the case with no entry to fall back on.
    const ColourManager::ImagePalette tooMany{std::vector(9, Engine::Colour::Black())};
    const std::vector<ColourManager::ImageChallenge> databases[] = {{}, {{.palette = tooMany, .defaultColour = 40}}};
    for (const auto& database : databases) {
        ColourManager::Instance()->SetDatabase(database);
        ForcePicture("../Nowhere");
        StartRound();
        player.Stroke({{0.5f, 0.5f}});
        player.RunOutClock();
        player.Await("LevelCompleteScreen");
    }
}

} // namespace
