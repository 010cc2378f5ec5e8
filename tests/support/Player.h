#pragma once

#include "support/Harness.h"

namespace Testing {

/// Plays the real game through the pointer. Whatever it waits for in vain throws, which fails the test.
///
///     Testing::Harness game({.scene = "Boot"});
///     Testing::Player player(game);
///     player.SkipTutorial();
///     player.PlayRound(Testing::Player::Effort::TRACE);
class Player {
public:
    enum class Effort { BLANK, TRACE };

    explicit Player(Harness& game) : m_game(game) {}

    /// From a fresh install, paints both stages and waits for the first matchmaking.
    void FinishTutorial();

    /// Saves the tutorial as done and restarts into the home screen.
    void SkipTutorial();

    /// From the home screen or matchmaking, until the results screen has opened.
    void PlayRound(Effort effort);

    /// On the results screen, takes the points and waits for the screen that follows.
    void Claim();

    // The steps of a round.
    void StartRound();
    void TracePicture();
    void RunOutClock();

    /// Draws one stroke through places on the board, given in shares from its lower-left corner.
    void Stroke(const std::vector<Engine::Vector2>& shares);

    /// Colours a part of the board, row by row in one stroke.
    void Scribble(const Engine::Rect& shares);

    /// Taps the palette's button of that colour.
    void PickColour(Engine::Colour colour);

    /// Until an active object of that name exists.
    void Await(std::string_view name);

    /// The tutorial's targets, in shares of the board.
    static constexpr Engine::Rect PINK_TARGET{0.07f, 0.23f, 0.38f, 0.64f};
    static constexpr Engine::Rect BLUE_TARGET{0.55f, 0.23f, 0.38f, 0.64f};

private:
    void Await(std::string_view what, const std::function<bool()>& condition);

    Harness& m_game;
};

} // namespace Testing
