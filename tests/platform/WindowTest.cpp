/*
 * Opens a real window beside a running game, pushes window events into SDL's own queue and asks
 * the runtime whether the game stands paused. One runtime serves the whole case, so each
 * expectation starts from the state that the one before it left.
 */
#include "platform/window/Window.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "support/TemporaryFolder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

// A window of its own, not the harness's offscreen one, which takes no events.
TEST(Window, LosingTheFocusPausesTheGameUnlessItRunsInTheBackground) {
    const Testing::TemporaryFolder data;
    Engine::Runtime runtime({.dataFolder = data.Path()});
    const std::shared_ptr<Platform::Window> window =
        Platform::OpenWindow({.size = glm::ivec2(90, 160), .title = "Window"});
    runtime.Start("");
    const auto pausedAfter = [&](SDL_WindowEventID change) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(change);
        EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        runtime.Step(1.0f / 60, false);
        runtime.Step(1.0f / 60, false);
        return runtime.IsPaused();
    };

    EXPECT_TRUE(pausedAfter(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(pausedAfter(SDL_WINDOWEVENT_FOCUS_GAINED));

    Engine::Application::SetRunInBackground(true);
    EXPECT_FALSE(pausedAfter(SDL_WINDOWEVENT_FOCUS_LOST));
    // Minimising pauses even with running in the background allowed, although the loss of focus
    // just before did not.
    EXPECT_TRUE(pausedAfter(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_FALSE(pausedAfter(SDL_WINDOWEVENT_RESTORED));
    runtime.Quit();
}

} // namespace
