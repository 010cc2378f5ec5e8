/*
 * Runs the matchmaking show before a round and then hands over to the gameplay screen. On start
 * the opponents' drawings are chosen, the levels and the wheel's pictures are filled in, and the
 * intro begins once play is allowed. While the wheel's animation runs, one routine ticks the
 * haptics and another reveals the opponents' names at random moments; the latter is started
 * through the FindOpponents operation. The names go to DifficultyManager, where the boards of the
 * round read them. The end of the animation leads through EndIntro and HandOver to the screen
 * change.
 */
#include "game/matchmaking/FindingPlayersScreen.h"

#include "core/audio/MixerChannel.h"
#include "core/facade/Lumora.h"
#include "core/ui/UIAnimator.h"
#include "core/utils/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameScreenManager.h"
#include "game/flow/GameplayEvents.h"
#include "game/flow/Tuning.h"
#include "game/matchmaking/RandomAINameManager.h"
#include "game/opponents/DifficultyManager.h"
#include "game/pictures/ColourManager.h"
#include "game/pictures/PictureManager.h"
#include "game/progression/XPManager.h"

#include <numeric>

namespace {

const Engine::Registration<PictureFrame> PICTURE_FRAME("PictureFrame");
const Engine::Registration<FindingPlayersScreen> FINDING_PLAYERS_SCREEN("FindingPlayersScreen");

constexpr std::string_view ANIM_FINDOPPONENT = "FindOpponent";
constexpr std::string_view ANIM_PLAYERFOUND = "PlayerFound";

/// All opponents are named within this many seconds, each after at most this share of what is left of them.
constexpr float FIND_OPPONENT_TIME = 0.6f;
// A share below 1 always leaves some time for the next opponent. With three opponents and the
// longest waits, 0.54, 0.054 and 0.0054 seconds pass, together 0.5994 of the 0.6.
constexpr float LONGEST_WAIT_SHARE = 0.9f;

constexpr float HAND_OVER_DELAY = 0.2f;

/// About 3.85 seconds, which is when the wheel stops.
constexpr std::int64_t SELECTED_CHIME_DELAY_SAMPLES = 170000;

/// The indexes below `count`, without the two that are named.
std::vector<int> IndexesExcept(int count, int first, int second) {
    std::vector<int> indexes;
    for (int index = 0; index < count; ++index) {
        if (index != first && index != second) {
            indexes.push_back(index);
        }
    }
    return indexes;
}

} // namespace

void PictureFrame::Describe(Engine::Fields<PictureFrame>& fields) {
    fields.Add("image", &PictureFrame::m_image);
}

void PictureFrame::SetImage(Engine::Asset<Engine::Sprite> sprite) {
    m_image->SetSprite(std::move(sprite));
}

void FindingPlayersScreen::Describe(Engine::Fields<FindingPlayersScreen>& fields) {
    fields.Inherit<UI::Screen>()
        .Add("frames", &FindingPlayersScreen::m_frames)
        .Add("targetFrame", &FindingPlayersScreen::m_targetFrame)
        .Add("animator", &FindingPlayersScreen::m_animator)
        .Add("name", &FindingPlayersScreen::m_name)
        .Add("levels", &FindingPlayersScreen::m_levels)
        .Add("opponents", &FindingPlayersScreen::m_opponents)
        .Add("animHaptics", &FindingPlayersScreen::m_animHaptics)
        .Operation("FindOpponents", &FindingPlayersScreen::FindOpponents)
        .Operation("AnimEventStopHaptics", &FindingPlayersScreen::AnimEventStopHaptics)
        .Operation("StopSpinning", &FindingPlayersScreen::StopSpinning)
        .Operation("GoToGameScreen", &FindingPlayersScreen::GoToGameScreen);
}

void FindingPlayersScreen::OnStart() {
    // The choice depends on the current picture and must be made before the gameplay screen is
    // created, because AutoDrawManager fetches the drawings in its OnCreate.
    DifficultyManager::Instance()->CalculateOpponents();
    ShowLevels();
    GameplayEvents::SendGameStartedEvent();
    PopuplateFrames();
    // If play is allowed at once, the intro starts here. Otherwise it is left to the bound
    // callback.
    if (Lumora::CheckCanPlay(Engine::Bind(this, &FindingPlayersScreen::StartIntro))) {
        StartIntro();
    }
}

void FindingPlayersScreen::ShowLevels() const {
    // The product is cut to a whole number: player level 5 with a multiplier of 1.5 gives 7.
    // Adding 1 to the random value keeps a label from showing level 0.
    const int highest =
        Engine::TruncateToInt(static_cast<float>(XPManager::GetXPLevel()) * Tuning()->opponentLevelMultiplier);
    for (const auto& label : m_levels) {
        label->SetText(std::to_string(Engine::Random::Range(0, highest) + 1));
    }
}

void FindingPlayersScreen::PopuplateFrames() const {
    const auto pictures = PictureManager::Instance();
    const int current = pictures->GetCurrentPictureIndex();
    // Every other picture is shown before one is repeated. With too few to alternate, the last one shown stays.
    std::vector<int> unused;
    // Starting from the current picture means that the first fill leaves out only that one, as
    // both exclusions name the same index.
    int shown = current;
    for (const auto& frame : m_frames) {
        if (unused.empty()) {
            // Leaving out the picture shown last keeps two neighbouring frames from matching
            // across a refill. With 4 pictures and 0 as the current one, the list starts as 1, 2,
            // 3; if 2 is drawn last, the refill holds 1 and 3.
            unused = IndexesExcept(PictureManager::NumberOfImages(), current, shown);
        }
        if (!unused.empty()) {
            shown = ListExtensions::GetRandom(unused);
            std::erase(unused, shown);
        }
        // With a single picture the list is always empty and `shown` is still the current index,
        // so the frames show the current image.
        frame->SetImage(shown == current ? pictures->GetCurrentImage() : PictureManager::GetImage(shown));
    }
    m_targetFrame->SetImage(pictures->GetCurrentImage());
}

void FindingPlayersScreen::StartIntro() {
    const AudioSoundList& sounds = Lumora::Sounds();
    Lumora::PlaySFX(sounds.SpinWheelChime, 0, true, false, nullptr, MixerChannel::EFFECTS2);
    Lumora::PlaySFX(sounds.SpinningWheel, 0, true, false, nullptr, MixerChannel::EFFECTS3);
    Lumora::PlaySFX(sounds.DrawingSelectedChime, SELECTED_CHIME_DELAY_SAMPLES, true, false, nullptr,
                    MixerChannel::EFFECTS4);
    // Must be set before TickHaptics starts, since the routine runs only while the flag holds.
    m_isSpinning = true;
    m_animator->PlayAnimation(ANIM_FINDOPPONENT, Engine::Bind(this, &FindingPlayersScreen::EndIntro));
    // The handle also marks the intro as started: FindOpponents does nothing without it. It stays
    // set after the haptics are stopped, so stopping them does not block the naming.
    m_haptics = StartRoutine(TickHaptics());
}

Engine::Routine FindingPlayersScreen::TickHaptics() {
    while (m_isSpinning) {
        // The pause is read anew from the curve before each tick, so the rhythm follows the
        // progress of the wheel. The flag is checked only between ticks; AnimEventStopHaptics
        // stops the routine itself.
        co_await Engine::Seconds(m_animHaptics.Evaluate(m_animator->GetAnimator()->NormalisedTime()));
        Lumora::TriggerHaptics(HapticsManager::HapticType::LIGHT);
    }
}

void FindingPlayersScreen::AnimEventStopHaptics() {
    if (m_haptics) {
        m_haptics->Stop();
    }
}

void FindingPlayersScreen::FindOpponents() {
    if (m_haptics) {
        StartRoutine(NameOpponents());
    }
}

Engine::Routine FindingPlayersScreen::NameOpponents() {
    // A slot indexes both lists, so the shorter one sets the count. Shuffling the slots varies
    // which opponent is found first.
    std::vector<std::size_t> slots(std::min(m_name.size(), m_opponents.size()));
    std::iota(slots.begin(), slots.end(), 0);
    ListExtensions::Shuffle(slots);
    float remaining = FIND_OPPONENT_TIME;
    for (const std::size_t slot : slots) {
        // Each wait is a random part of the time still left, and is then taken off it. If the
        // first wait is 0.3, the second can be at most 0.27.
        const float wait = Engine::Random::Value() * remaining * LONGEST_WAIT_SHARE;
        co_await Engine::Seconds(wait);
        remaining -= wait;
        const std::string name = RandomAINameManager::GetRandomName();
        m_name[slot]->SetText(name);
        // The slot doubles as the opponent's index in DifficultyManager, so the name lists must
        // keep the order easy, medium, hard.
        DifficultyManager::Instance()->SetName(static_cast<int>(slot), name);
        m_opponents[slot]->PlayAnimation(ANIM_PLAYERFOUND);
    }
}

void FindingPlayersScreen::EndIntro() {
    StopSpinning();
    StartRoutine(HandOver());
}

Engine::Routine FindingPlayersScreen::HandOver() {
    // A short pause after the wheel has stopped. The play is recorded and the colours are set
    // before the screen is replaced.
    co_await Engine::Seconds(HAND_OVER_DELAY);
    Lumora::RecordNewPlay();
    ColourManager::Instance()->SetDefaultForLevel();
    GoToGameScreen();
}

void FindingPlayersScreen::GoToGameScreen() {
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::GAMEPLAY_SCREEN);
}
