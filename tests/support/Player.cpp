/*
 * Plays the game by pointer, through the harness, and reads the game's managers only to learn what
 * to do next. Each step first waits for the screen or state that it needs, and a wait that fails
 * throws. Strokes are given in shares of the board and become screen points only in Stroke, so the
 * callers do not depend on the screen's size.
 */
#include "support/Player.h"

#include "engine/ui/Image.h"
#include "game/opponents/DifficultyManager.h"
#include "game/pictures/ColourManager.h"
#include "game/round/TimeManager.h"
#include "game/scoring/RenderCameraController.h"
#include "game/tutorial/FTUEManager.h"

#include <fmt/format.h>

namespace Testing {

namespace {

/// In the units of a recording.
constexpr float BOARD_SIZE = 3.32f;

/// A little less than the brush, as a share of the board.
constexpr float ROW_SPACING = 0.055f;

/// Long frames make waiting cheap.
constexpr float IDLE_FRAME = 0.25f;

} // namespace

void Player::Await(std::string_view what, const std::function<bool()>& condition) {
    if (!m_game.RunUntil(condition)) {
        throw std::runtime_error(fmt::format("the player waited in vain for {}", what));
    }
}

void Player::Await(std::string_view name) {
    Await(name, [&] { return m_game.IsShown(name); });
}

void Player::FinishTutorial() {
    Await("PinkHint");
    Scribble(PINK_TARGET);
    Await("PickColour");
    PickColour(RenderCameraController::FTUE_COLOUR_BLUE);
    Scribble(BLUE_TARGET);
    Await("FindingPlayersScreen");
}

void Player::SkipTutorial() {
    // Has to precede the restart, which keeps the data folder, so that the new run finds the
    // tutorial done.
    FTUEManager::CompletedFirstGame();
    m_game.Restart();
    Await("StartScreen");
}

void Player::PlayRound(Effort effort) {
    StartRound();
    if (effort == Effort::TRACE) {
        TracePicture();
    }
    RunOutClock();
    Await("LevelCompleteScreen");
}

void Player::Claim() {
    m_game.Tap("Claim");
    Await("the results to close", [this] { return !m_game.IsShown("LevelCompleteScreen"); });
}

void Player::StartRound() {
    // During matchmaking there is no start screen, and the clock then starts without a tap.
    if (m_game.IsShown("StartScreen")) {
        m_game.Tap("StartScreen/Play");
    }
    Await("the clock", [] { return TimeManager::Instance()->HasStarted(); });
}

void Player::TracePicture() {
    const auto& recordings = DifficultyManager::Instance()->GetCurrentGroup()->drawings;
    // The group must hold at least one recording. Of several with the highest score, the first is
    // taken.
    const auto best = std::ranges::max_element(recordings, {}, &DifficultyManager::ImageData::score);
    const auto drawing = DrawingData::DrawingDataContainer::FromJson(best->textAsset->Text());
    for (const DrawingData& stroke : drawing->strokeData) {
        if (!stroke.colour.IsCloseTo(ColourManager::Instance()->CurrentColour())) {
            PickColour(stroke.colour);
        }
        std::vector<Engine::Vector2> shares;
        shares.reserve(stroke.positions.size());
        for (const Engine::Vector2& position : stroke.positions) {
            // Recorded positions are measured from the middle of the board: -0.83 / 3.32 + 0.5
            // gives 0.25, a quarter of the way across. The clamp keeps points at the rim, such as
            // 1.66, just inside, at 0.999.
            shares.push_back(glm::clamp(position / BOARD_SIZE + 0.5f, 0.001f, 0.999f));
        }
        Stroke(shares);
    }
}

void Player::RunOutClock() {
    while (TimeManager::Instance()->HasStarted()) {
        m_game.Step(1, IDLE_FRAME);
    }
}

void Player::Stroke(const std::vector<Engine::Vector2>& shares) {
    // Two opposite corners give the board's place and size on the screen, measured anew for each
    // stroke.
    const Engine::Vector2 origin = m_game.PointOn("Board", {0, 0});
    const Engine::Vector2 size = m_game.PointOn("Board", {1, 1}) - origin;
    std::vector<Engine::Vector2> points;
    points.reserve(shares.size());
    for (const Engine::Vector2& share : shares) {
        points.push_back(origin + share * size);
    }
    // Points are a frame apart, so a long stroke uses up the round's clock.
    m_game.Drag(points);
}

void Player::Scribble(const Engine::Rect& shares) {
    std::vector<Engine::Vector2> corners;
    std::pair ends{shares.Min().x, shares.Max().x};
    // A height of 0.64 gives rows 0 to 11, since 11 * 0.055 is 0.605 and a twelfth step would
    // reach 0.66. That makes 24 corners.
    for (int row = 0; static_cast<float>(row) * ROW_SPACING <= shares.height; ++row) {
        const float y = shares.y + static_cast<float>(row) * ROW_SPACING;
        corners.insert(corners.end(), {{ends.first, y}, {ends.second, y}});
        // The next row starts at the side where this one ended, so the stroke runs in a zigzag
        // without crossing back.
        std::swap(ends.first, ends.second);
    }
    Stroke(corners);
}

void Player::PickColour(Engine::Colour colour) {
    for (const Engine::SceneObject* button : m_game.Object("Palette").Children()) {
        // Each active child of the palette must have an Image, whose colour identifies the button.
        if (button->IsActive() && button->GetComponent<Engine::Image>()->GetColour().IsCloseTo(colour)) {
            m_game.Tap(button->Name());
            return;
        }
    }
    throw std::runtime_error("the palette lacks that colour");
}

} // namespace Testing
