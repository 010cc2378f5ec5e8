/*
 * Decides which picture each round uses and remembers what was played. Init restores the saved
 * history and makes the first choice; after that, LevelComplete and FTUECompleted lead to
 * SetNextPicture, which records the current picture and asks GetCurrentImageID for another. The
 * history, the play-once marks and a forced picture live in the save data, while the lists of
 * pictures come from Tuning and XPManager. SendGameOverEvent reports the current picture, so it
 * has to run before SetNextPicture replaces it.
 */
#include "game/pictures/PictureManager.h"

#include "analytics/named/Events.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/ListExtensions.h"
#include "engine/render/Sprite.h"
#include "game/flow/GameplayEvents.h"
#include "game/flow/Tuning.h"
#include "game/pictures/BucketGameplay.h"
#include "game/pictures/ColourManager.h"
#include "game/progression/XPManager.h"
#include "game/round/AnalyticHelper.h"
#include "game/round/UserDrawer.h"
#include "game/scoring/ScoreUtil.h"
#include "game/tutorial/FTUEManager.h"

#include <fmt/format.h>

namespace {

const Engine::Registration<PictureManager> PICTURE_MANAGER("PictureManager");

constexpr const char* LAST_WORDS_MEMBER = "lastWords";

// A picture without an entry of its own takes the flag of whichever entry GetColourDBObject falls
// back to.
bool IsPlayOnce(std::string_view picture) {
    return ColourManager::Instance()->GetColourDBObject(picture).playOnce;
}

} // namespace

void PictureManager::Init() {
    GameplayEvents::LevelComplete.Subscribe(this, &PictureManager::SetNextPicture);
    GameplayEvents::FTUECompleted.Subscribe(this, &PictureManager::HandleFTUECompleted);
    // The history must be loaded before the choice below, which passes it to GetRandomExcluding.
    LoadLastWords();
    m_currentPictureID = GetCurrentImageID();
}

void PictureManager::HandleFTUECompleted() {
    // Must come before SetNextPicture: GetCurrentImageID gives the tutorial picture for as long as
    // HasCompletedFirstGame is false.
    FTUEManager::CompletedFirstGame();
    SetNextPicture();
}

int PictureManager::GetCurrentPictureIndex() const {
    const Names unlocked = GetUnlockedImages();
    const auto current = std::ranges::find(unlocked, m_currentPictureID);
    return current == unlocked.end() ? 0 : static_cast<int>(current - unlocked.begin());
}

Engine::Asset<Engine::Sprite> PictureManager::GetImage(std::string_view name) {
    return Engine::Resources::Load<Engine::Sprite>(fmt::format("Images/{}", name));
}

Engine::Asset<Engine::Sprite> PictureManager::GetImage(int index) {
    const Names unlocked = GetUnlockedImages();
    return ListExtensions::IsValidIndex(unlocked, index) ? GetImage(unlocked[index]) : nullptr;
}

PictureManager::Names PictureManager::GetStartingImages() {
    return Tuning()->startingImages;
}

PictureManager::Names PictureManager::FirstXGames() {
    return Tuning()->firstXGamesPaintingList;
}

PictureManager::Names PictureManager::GetUnlockedImages() {
    Names pictures = GetStartingImages();
    ListExtensions::Concatenate(pictures, XPManager::GetUnlockedImageNames());
    return pictures;
}

PictureManager::Names PictureManager::GetWordInPlay() {
    Names pictures = GetUnlockedImages();
    std::erase_if(pictures, [](const std::string& picture) {
        // The flag is tested along with the saved mark, so a picture that is no longer play-once
        // returns to the choice even if it was marked earlier.
        return IsPlayOnce(picture) && Lumora::GetBool(BucketGameplay::COMPLETED_WORD, false, picture);
    });
    return pictures;
}

// The order of the tests sets the priority. A forced picture stays saved while the tutorial is
// unfinished, and is used up by the first call after it, so call this only when the result will be
// played.
std::string PictureManager::GetCurrentImageID() {
    if (!FTUEManager::HasCompletedFirstGame()) {
        return std::string(FTUE_IMAGE);
    }
    if (std::string forced = Lumora::GetString(BucketGameplay::FORCE_NEXT_WORD); !forced.empty()) {
        m_currentPictureID = std::move(forced);
        Lumora::SetString(BucketGameplay::FORCE_NEXT_WORD, "");
        return m_currentPictureID;
    }
    const Names firstGames = FirstXGames();
    const int plays = Vovaduva::Core()->GetUseStats()->GetTotalNumberOfPlays();
    // With three first games, play counts 0 to 2 pick from the list, and from 3 on the choice is
    // random.
    return ListExtensions::IsValidIndex(firstGames, plays) ? firstGames[plays] : ChooseAtRandom();
}

std::string PictureManager::ChooseAtRandom() const {
    Names pictures = GetWordInPlay();
    // Once every unlocked picture is play-once and played, they all come back except the current
    // one, which avoids an immediate repeat.
    if (pictures.empty()) {
        pictures = GetUnlockedImages();
        std::erase(pictures, m_currentPictureID);
    }
    // With fewer than two candidates there is nothing to choose between, so the history is
    // ignored. If none is left, the current picture is played again.
    if (pictures.size() < 2) {
        return pictures.empty() ? m_currentPictureID : pictures.front();
    }
    return ListExtensions::GetRandomExcluding(pictures, m_lastWords);
}

void PictureManager::SetNextPicture() {
    // Keeps the history to about half of the unlocked pictures. With 10 unlocked and 5 remembered,
    // the oldest goes before the current one is added, so it stays at 5. The test for empty
    // protects the erase when the half is 0.
    if (!m_lastWords.empty() && std::ssize(m_lastWords) >= NumberOfImages() / 2) {
        m_lastWords.erase(m_lastWords.begin());
    }
    m_lastWords.push_back(m_currentPictureID);
    SaveLastWords();
    // Must run while the member still names the played picture, and before the next choice, which
    // reads the mark.
    TryMarkPictureAsUsed();
    m_currentPictureID = GetCurrentImageID();
}

void PictureManager::TryMarkPictureAsUsed() const {
    if (IsPlayOnce(m_currentPictureID)) {
        Lumora::SetBool(BucketGameplay::COMPLETED_WORD, true, m_currentPictureID);
    }
}

// Appends to the history, so it should run once, while that is empty. Saved text without the
// expected list adds nothing, and entries that are not strings are skipped.
void PictureManager::LoadLastWords() {
    const Json::Value saved = JsonSerializer::JsonDecode(Lumora::GetString(BucketGameplay::LAST_WORDS));
    const auto* holder = saved.If<Json::Table>();
    const auto* words = holder ? Json::Find<Json::List>(*holder, LAST_WORDS_MEMBER) : nullptr;
    if (!words) {
        return;
    }
    for (const Json::Value& word : *words) {
        if (const auto* picture = word.If<std::string>()) {
            m_lastWords.push_back(*picture);
        }
    }
}

void PictureManager::SaveLastWords() const {
    Json::Table holder;
    holder[LAST_WORDS_MEMBER] = Json::List(m_lastWords.begin(), m_lastWords.end());
    Lumora::SetString(BucketGameplay::LAST_WORDS, JsonSerializer::JsonEncode(holder).value_or(""));
}

void PictureManager::SendGameOverEvent() const {
    namespace Params = LmAnalytics::Params;
    Vovaduva::Analytics()->SendEvent(
        LmAnalytics::Events::PICTODUEL_GAME_OVER_STATS,
        {{Params::PAINTING_ID, m_currentPictureID},
         {Params::SCORE, ScoreUtil::Instance()->PlayerScore()},
         {Params::TIME, Tuning()->gameLength},
         {Params::COLOR_SWITCHED, AnalyticHelper::ColoursSwitched()},
         {Params::STROKES_USED, AnalyticHelper::StrokesUsed()},
         {Params::XP_LEVEL, XPManager::GetXPLevel()},
         {Params::NUMBER_OF_GAMES, Vovaduva::Core()->GetUseStats()->GetTotalNumberOfPlays()},
         {Params::POSITION, ScoreUtil::Instance()->PlayerPos()},
         {Params::STENCIL_USED, UserDrawer::StencilUsed() ? 1 : 0}});
    // The counts start afresh only after the event has read them.
    AnalyticHelper::Reset();
}
