/*
 * Runs the results of a round from the first score to the change of screen. OnCreate reads the
 * ranking, works out the experience and fills the rows. The SortScores routine then waits while
 * OnUpdate counts the points up, and starts the placing animation, whose end brings up the
 * buttons. Claiming and leaving both pass through EndChoice, which lets one choice through. After
 * a claim with experience to give, HandleLevelUp and XPEarned settle whether the level-up screen
 * or the way home follows.
 */
#include "game/results/LevelCompleteScreen.h"

#include "analytics/named/Events.h"
#include "core/audio/MixerChannel.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/ui/UIAnimator.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/emojis/EmojiManager.h"
#include "game/emojis/EmojiWidgets.h"
#include "game/flow/GameScreenManager.h"
#include "game/flow/GameplayEvents.h"
#include "game/flow/Tuning.h"
#include "game/opponents/DifficultyManager.h"
#include "game/pictures/BucketGameplay.h"
#include "game/pictures/ColourManager.h"
#include "game/pictures/PictureManager.h"
#include "game/progression/LevelBar.h"
#include "game/progression/LevelUpScreen.h"
#include "game/round/TimeManager.h"
#include "game/tutorial/FTUEManager.h"

namespace {

namespace Params = LmAnalytics::Params;
using Haptic = HapticsManager::HapticType;
using GameplaySettings = GameSettings::GameplaySettings;

const Engine::Registration<LevelCompleteScreen> LEVEL_COMPLETE_SCREEN("LevelCompleteScreen");

constexpr const char* VIDEO_LOCATION = "reward_painting_levelup";
constexpr std::string_view OFFER_LOCATION = "level_complete";
constexpr int DOUBLE_VIDEO_REWARD = 2;
constexpr float COUNT_UP_SPEED = 42; ///< Points a second.
constexpr float DRAWN_IMAGE_CELL_SCALE = 3;
constexpr float DRAWN_LINE_WIDTH_SCALE = 1.4f;

// In seconds.
constexpr float DELAY_COUNT_UP = 2;
constexpr float DELAY_PLACES = 1;
// The upper end of a random wait before each row, so four rows add about 0.4 seconds at most.
constexpr float MAX_DELAY_BETWEEN_ROWS = 0.1f;
constexpr float DELAY_PLACE_SOUND = 0.2f;
constexpr float DELAY_GIVE_XP = 0.5f;
constexpr float DELAY_LEVEL_UP = 1.5f;
constexpr float GO_HOME_DELAY = 1.5f;

/// What differs between the places.
struct Place {
    std::string_view scoreAnimation;
    std::string_view rowAnimation;
    Haptic scoreHaptic;
    // A pointer to member, so the table can be constexpr while the clip itself is looked up in
    // Lumora::Sounds() when it is played.
    AudioClipReference AudioSoundList::*sound;
};

// In order of place, because PlaceAt uses the position less one as the index.
constexpr std::array<Place, 4> PLACES{{
    {"MatchBubbleScore1st", "ScaleDown1st", Haptic::MEDIUM, &AudioSoundList::WinSound},
    {"MatchBubbleScore2nd", "ScaleDown2nd", Haptic::LIGHT, &AudioSoundList::SecondPlace},
    {"MatchBubbleScore3rd", "ScaleDown3rd", Haptic::LIGHT, &AudioSoundList::ThirdPlace},
    {"MatchBubbleScore4th", "ScaleDown4th", Haptic::LIGHT, &AudioSoundList::FourthPlace},
}};

// Positions count from 1: 1 gives index 0 and 4 gives index 3. Anything else, such as 5 or the 0
// that m_playerPos starts with, gets the entry for last place.
const Place& PlaceAt(int pos) {
    return pos >= 1 && pos <= std::ssize(PLACES) ? PLACES[static_cast<std::size_t>(pos - 1)] : PLACES.back();
}

void PlayOn(int channel, const AudioClipReference& clip, bool looping = false) {
    Lumora::PlaySFX(clip, 0, true, looping, nullptr, channel);
}

// A loss is stored as a negative step. Subtracting from zero with saturation keeps the sign change
// from overflowing, even for the lowest int.
void AdjustDifficulty(bool won) {
    const auto steps = Tuning(&GameplaySettings::dynamicDifficulty);
    const int change = won ? steps->winIncreaseAmount : Engine::SaturatingSubtract(0, steps->loseDecreaseAmount);
    Lumora::IncrementAndSetInt(BucketGameplay::DYNAMIC_DIFFICULTY, {}, change);
}

// Shared by the three ways home: a claim with nothing to give, TryGoHome, and experience earned
// without a level-up.
Engine::Routine Leave() {
    co_await Engine::Seconds(GO_HOME_DELAY);
    GameScreenManager::LeaveResults();
}

} // namespace

// Fill uses most of these references without a null check, so they have to be bound before
// OnCreate fills the rows.
void LevelCompleteScreen::CellConfig::Describe(Engine::Fields<CellConfig>& fields) {
    fields.Add("nameField", &CellConfig::m_nameField)
        .Add("scoreField", &CellConfig::m_scoreField)
        .Add("posText", &CellConfig::m_posText)
        .Add("gemCountText", &CellConfig::m_gemCountText)
        .Add("anim", &CellConfig::m_anim)
        .Add("positionAnim", &CellConfig::m_positionAnim)
        .Add("matchBubble", &CellConfig::m_matchBubble)
        .Add("gemCountHolder", &CellConfig::m_gemCountHolder)
        .Add("drawnImage", &CellConfig::m_drawnImage);
}

void LevelCompleteScreen::CellConfig::Fill(const ScoreUtil::ScoreObject& result, Engine::Colour background) {
    m_score = result.score;
    m_pos = result.pos;
    m_isPlayer = result.isPlayer;
    m_nameField->SetText(result.m_name);
    // Matches m_currentScore, which starts at zero; m_score already holds the total that Count
    // works towards.
    m_scoreField->SetText("0");
    m_posText->SetText(std::to_string(m_pos));
    Engine::SetActive(m_matchBubble, false);
    // The player's row keeps its picture colour and its gem count holder as they are.
    // HandlePosAnimFinished decides later whether the holder shows.
    if (m_isPlayer) {
        m_gemCountText->SetText(std::to_string(m_score));
    } else {
        m_drawnImage->SetColour(background);
        m_nameField->SetAutoFit(true);
        ShowGemCount(false);
    }
    if (result.m_drawing) {
        AdoptDrawing(result.m_drawing->Object());
    }
    if (result.m_drawnImage) {
        m_drawnImage->SetSprite(result.m_drawnImage);
    }
    if (const auto emojis = m_anim->Object().GetComponentInChildren<EmojiDisplay>()) {
        emojis->SetCellPos(m_pos);
    }
}

// Local position and scale are relative to the parent, so they are set once the drawing is under
// the row's picture.
void LevelCompleteScreen::CellConfig::AdoptDrawing(Engine::SceneObject& drawing) const {
    drawing.SetParent(&m_drawnImage->Object());
    drawing.GetTransform().SetLocalPosition(Engine::Vector3(0));
    drawing.GetTransform().SetLocalScale(Engine::Vector3(DRAWN_IMAGE_CELL_SCALE));
    drawing.SetActive(true);
    // Multiplies the width each line has now, so adopting the same drawing twice would widen it
    // twice: 0.10 becomes 0.14, then 0.196.
    for (const auto& line : drawing.GetComponentsInChildren<Engine::LineRenderer>()) {
        line->SetWidth(line->Width() * DRAWN_LINE_WIDTH_SCALE);
    }
}

void LevelCompleteScreen::CellConfig::Hide() const {
    Engine::SetActive(m_anim, false);
}

// A hidden row counts too, but without bubble, sound or animation, so SortScores also waits for
// hidden rows to finish. Visible rows start the looping tally on one shared channel, which
// SortScores stops once for them all.
void LevelCompleteScreen::CellConfig::StartCounting() {
    m_isCounting = true;
    if (m_anim->Object().IsActive()) {
        Engine::SetActive(m_matchBubble, true);
        PlayOn(MixerChannel::EFFECTS2, Lumora::Sounds().PointTally, true);
        m_anim->PlayAnimation("MatchBubbleCountUp");
    }
}

void LevelCompleteScreen::CellConfig::Count(float seconds) {
    if (!m_isCounting) {
        return;
    }
    // The count must pass the total before the row finishes, and the text is capped meanwhile.
    // With a score of 10 and frames of 0.1 seconds, the count goes 4.2, 8.4, 12.6 and the text 4,
    // 8, 10; the fourth call ends it. A score of 0 still takes one step first.
    if (m_currentScore <= static_cast<float>(m_score)) {
        m_currentScore += seconds * COUNT_UP_SPEED;
        m_scoreField->SetText(std::to_string(std::min(Engine::RoundToInt(m_currentScore), m_score)));
        return;
    }
    // Clearing the flag makes later calls return at once, so the animation and haptic below play
    // once, and it releases the wait in SortScores when this is the last row.
    m_isCounting = false;
    m_scoreField->SetText(std::to_string(m_score));
    m_anim->PlayAnimation(PlaceAt(m_pos).scoreAnimation);
    Lumora::TriggerHaptics(PlaceAt(m_pos).scoreHaptic);
}

void LevelCompleteScreen::CellConfig::TakePlace() const {
    m_anim->PlayAnimation(PlaceAt(m_pos).rowAnimation);
}

void LevelCompleteScreen::CellConfig::Pulse() const {
    m_positionAnim->PlayAnimation("Pulse");
}

void LevelCompleteScreen::Describe(Engine::Fields<LevelCompleteScreen>& fields) {
    fields.Inherit<UI::Screen>()
        .Add("cells", &LevelCompleteScreen::m_cells)
        .Add("anim", &LevelCompleteScreen::m_anim)
        .Add("playButton", &LevelCompleteScreen::m_playButton)
        .Add("targetImage", &LevelCompleteScreen::m_targetImage)
        .Add("levelBar", &LevelCompleteScreen::m_levelBar)
        .Add("winVFX", &LevelCompleteScreen::m_winVFX)
        .Add("gemCountClaimButton", &LevelCompleteScreen::m_gemCountClaimButton)
        .Add("continueButton", &LevelCompleteScreen::m_continueButton)
        .Add("emojiButton", &LevelCompleteScreen::m_emojiButton)
        .Add("doubleButton", &LevelCompleteScreen::m_doubleButton)
        .Add("claimButton", &LevelCompleteScreen::m_claimButton)
        .Operation("OnDoubleGemsPressed", &LevelCompleteScreen::OnDoubleGemsPressed)
        .Operation("ResetGame", &LevelCompleteScreen::ResetGame)
        .Operation("TryGoHome", &LevelCompleteScreen::TryGoHome);
}

void LevelCompleteScreen::OnCreate() {
    XPManager::LevelUp.Subscribe(this, &LevelCompleteScreen::HandleLevelUp);
    XPManager::XPEarned.Subscribe(this, &LevelCompleteScreen::XPEarned);

    const auto ranking = ScoreUtil::Instance();
    const int playerScore = ranking->PlayerScore();
    const float xpPerPoint = Tuning(&GameplaySettings::xpSettings)->xpPerPoint;
    // Rounded to a whole number and kept from going below zero: 42 points at 0.1 each make 4.2, so
    // 4. A result of 0 matters later, as it changes which button shows and makes ResetGame leave
    // without giving experience.
    m_xpToGive = std::max(Engine::RoundToInt(xpPerPoint * static_cast<float>(playerScore)), 0);
    m_gemCountClaimButton->SetText(std::to_string(playerScore));
    m_targetImage->SetSprite(PictureManager::Instance()->GetCurrentImage());

    TimeManager::Instance()->Reset();
    DifficultyManager::Instance()->OnFinish();
    FillRows(ranking->GetScores());
    GameplayEvents::SendLevelCompleteEvent();
    // Has to follow FillRows, since the routine tells the player's row by the flag Fill sets and
    // picks the closing sound by m_playerPos.
    StartRoutine(SortScores(FTUEManager::HasCompletedFirstGame()));
}

// Surplus rows are hidden and dropped first, so scores[i] stays in range in the loop below. Four
// rows and three scores leave three rows; with more scores than rows, the extra scores get no row.
void LevelCompleteScreen::FillRows(const std::vector<ScoreUtil::ScoreObject>& scores) {
    while (m_cells.size() > scores.size()) {
        m_cells.back().Hide();
        m_cells.pop_back();
    }
    const Engine::Colour background = ColourManager::Instance()->GetCurrentColourDBObject().backGroundColour;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i].Fill(scores[i], background);
        // The difficulty moves here, while the rows are filled, and any place but first counts as
        // a loss.
        if (scores[i].isPlayer) {
            m_playerPos = scores[i].pos;
            AdjustDifficulty(m_playerPos == 1);
        }
    }
}

// Stores m_playerPos, so it relies on FillRows having run during OnCreate.
void LevelCompleteScreen::OnStart() {
    Lumora::StopSFX(MixerChannel::EFFECTS5);
    m_anim->PlayAnimation(FTUEManager::HasCompletedFirstGame() ? "ResultsIntro" : "ResultsIntro-FTUE");
    Lumora::SetInt(BucketGameplay::LAST_GAME_POSITION, m_playerPos);
}

void LevelCompleteScreen::OnUpdate() {
    for (CellConfig& cell : m_cells) {
        cell.Count(Engine::Time::DeltaTime());
    }
}

// Also true before counting has begun and when there are no rows, so it means something only after
// StartCounting has been called on the rows.
bool LevelCompleteScreen::PlayersFinishedCounting() const {
    return std::ranges::none_of(m_cells, &CellConfig::IsCounting);
}

Engine::Routine LevelCompleteScreen::SortScores(bool showEnemies) {
    for (const CellConfig& cell : m_cells) {
        // In the first game the opponents' rows are hidden but stay in m_cells, so they still
        // count and still take part in the loops below.
        if (!showEnemies && !cell.IsPlayer()) {
            cell.Hide();
        }
    }
    co_await Engine::Seconds(DELAY_COUNT_UP);
    // All rows start before the wait; otherwise the condition would hold at once and the tally
    // would be cut off.
    std::ranges::for_each(m_cells, &CellConfig::StartCounting);
    const auto counted = [this] { return PlayersFinishedCounting(); };
    co_await Engine::Until(counted);
    Lumora::StopSFX(MixerChannel::EFFECTS2);
    Lumora::PlaySFX(Lumora::Sounds().PointTallyEnd);
    co_await Engine::Seconds(DELAY_PLACES);

    // The routine doesn't wait for this animation. Its callback brings up the buttons on its own
    // time, independent of the row loop and Celebrate below.
    m_anim->PlayAnimation("Results-Pos", Engine::Bind(this, &LevelCompleteScreen::HandlePosAnimFinished));
    for (const CellConfig& cell : m_cells) {
        co_await Engine::Seconds(Engine::Random::Range(0.0f, MAX_DELAY_BETWEEN_ROWS));
        cell.TakePlace();
    }
    // FillRows can leave no rows, and front() on an empty vector is undefined.
    if (!m_cells.empty()) {
        m_cells.front().Pulse();
    }
    co_await Engine::Seconds(DELAY_PLACE_SOUND);
    Celebrate();
}

// Each place has its sound, with last place's used if no player row was found. The effects, the
// heavy haptic and the party sound are for first place alone; the party sound has a channel of its
// own, apart from the place sound.
void LevelCompleteScreen::Celebrate() const {
    PlayOn(MixerChannel::EFFECTS3, Lumora::Sounds().*PlaceAt(m_playerPos).sound);
    if (m_playerPos != 1) {
        return;
    }
    for (const auto& effect : m_winVFX) {
        Engine::SetActive(effect, true);
    }
    Lumora::TriggerHaptics(Haptic::HEAVY);
    PlayOn(MixerChannel::EFFECTS4, Lumora::Sounds().PartyTime);
}

void LevelCompleteScreen::HandlePosAnimFinished() {
    Lumora::TryToShowSpecialOfferAtLocation(OFFER_LOCATION);
    Lumora::ShowRateUs();
    Engine::SetActive(m_emojiButton, EmojiManager::SystemEnabled());
    EmojiManager::Instance()->TryShowEmojis();

    const bool offersDouble = Tuning()->levelCompleteShowDoubleGemButton;
    Engine::SetActive(m_doubleButton, offersDouble);
    Engine::SetActive(m_claimButton, !offersDouble);
    // Without the doubling offer, exactly one of these two shows: continue when there is nothing
    // to claim, play when there is. With the offer, both are left as they were.
    if (!offersDouble) {
        Engine::SetActive(m_continueButton, m_xpToGive == 0);
        Engine::SetActive(m_playButton, m_xpToGive != 0);
    }
    if (!m_cells.empty()) {
        m_cells.front().ShowGemCount(offersDouble);
    }
}

void LevelCompleteScreen::OnDoubleGemsPressed() {
    if (!m_isGameResetting) {
        Lumora::PlaySFX(Lumora::Sounds().ButtonPositive);
        Lumora::ShowRewardAd(VIDEO_LOCATION, Engine::Bind(this, &LevelCompleteScreen::VideoSuccess));
    }
}

void LevelCompleteScreen::VideoSuccess() {
    // The player may have claimed or left between asking for the ad and this callback. The earlier
    // choice then stands and nothing is doubled.
    if (!m_isGameResetting) {
        m_doublePressed = true;
        // Both fields must change before ResetGame, which reports them and gives the amount: 15
        // becomes 30, and a huge value stops at the int limit.
        m_xpToGive = Engine::SaturatingMultiply(m_xpToGive, DOUBLE_VIDEO_REWARD);
        ResetGame();
    }
}

void LevelCompleteScreen::ResetGame() {
    if (!EndChoice()) {
        return;
    }
    Vovaduva::Analytics()->SendEvent(LmAnalytics::Events::CLAIM_PRESSED,
                                     {{Params::REWARD_CHOICE, m_doublePressed ? "double" : "collect"},
                                      {Params::CURRENCY_AWARDED, m_xpToGive},
                                      {Params::EMOJI_PRESSED, EmojiButton::NumberOfTimesPressed()},
                                      {Params::EMOJI_OFFERED, EmojiButton::GetEmojiOffered()}});
    Lumora::PlaySFX(Lumora::Sounds().GemCount);
    // No experience is given here, so XPEarned can't be relied on to leave and the routine is
    // started directly.
    if (m_xpToGive == 0) {
        StartRoutine(Leave());
        return;
    }
    m_anim->PlayAnimation("ResultsClaim");
    // From here the way out lies with the XPManager handlers: XPEarned goes home, or PlayLevelUp
    // leads to the level-up screen.
    m_levelBar->GiveXP(m_xpToGive, DELAY_GIVE_XP);
}

void LevelCompleteScreen::TryGoHome() {
    if (EndChoice()) {
        StartRoutine(Leave());
    }
}

// The exchange sets the flag and returns its old value. The first call reads false, clears the
// controls and returns true; a later call reads true and changes nothing. The flag is not cleared
// again in this class.
bool LevelCompleteScreen::EndChoice() {
    if (std::exchange(m_isGameResetting, true)) {
        return false;
    }
    for (const auto& control : {m_emojiButton, m_continueButton, m_doubleButton}) {
        Engine::SetActive(control, false);
    }
    Engine::SetActive(m_playButton, false);
    m_playButton->SetInteractable(false);
    EmojiManager::Instance()->StopEmojis();
    return true;
}

// The stored data doubles as a flag for XPEarned. A level-up must therefore arrive before
// XPEarned, or the screen would start for home as well. Empty data starts nothing and lets
// XPEarned leave as usual.
void LevelCompleteScreen::HandleLevelUp(int /*level*/, XPManager::LevelData data) {
    m_levelUpData = std::move(data);
    if (m_levelUpData) {
        StartRoutine(PlayLevelUp());
    }
}

// Progress is saved on both paths, before any change of screen is started.
void LevelCompleteScreen::XPEarned(int /*xp*/) {
    Lumora::Save();
    if (!m_levelUpData) {
        StartRoutine(Leave());
    }
}

Engine::Routine LevelCompleteScreen::PlayLevelUp() {
    co_await Engine::Seconds(DELAY_LEVEL_UP);
    m_anim->PlayAnimation("Results-LevelUp", Engine::Bind(this, &LevelCompleteScreen::LevelUpAnimComplete));
}

// The stored data is read after ReplaceScreen, so this screen has to outlive that call. The
// unlocks are passed on only when the new screen really is a LevelUpScreen.
void LevelCompleteScreen::LevelUpAnimComplete() {
    const auto screen = GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::LEVEL_UP_SCREEN);
    if (const auto levelUp = screen.As<LevelUpScreen>()) {
        levelUp->ConfigUnlocks(m_levelUpData);
    }
}
