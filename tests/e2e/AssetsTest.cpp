/*
 * Builds each template and runs each game scene once, so that a mistake in an asset file shows up
 * without playing to the place that uses it.
 */
#include "engine/scene/Template.h"
#include "support/Harness.h"

namespace {

TEST(Assets, EveryTemplateIsBuiltWithoutAMistake) {
    Testing::Harness game({.scene = "Framework"});
    // Switched off, because a screen cannot be created outside the flow that leads to it.
    const auto shelf = game.Build("{active: false, rect: , Canvas: }");
    const auto paths = Engine::Resources::List("Prefabs", Engine::Template::EXTENSIONS);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(paths.empty());

    for (const std::string& path : paths) {
        EXPECT_TRUE(game.Spawn(path, shelf)) << path;
    }
}

TEST(Assets, EverySceneLoadsAndRuns) {
    Testing::Harness game;
    for (const std::string& path : Engine::Resources::List("Scenes", Engine::Template::EXTENSIONS)) {
        const Engine::ResourceFile file = *Engine::Resources::Find(path, Engine::Template::EXTENSIONS);
        // Takes only scenes that lie two levels below, as in assets/Scenes/Boot, and skips those
        // from other resource folders.
        if (file.location.parent_path().parent_path().filename() == "assets") {
            game.Options().scene = file.Name();
            game.Restart();
            game.Run(3);
            EXPECT_FALSE(Engine::Scenes::Roots().empty()) << path;
        }
    }
}

} // namespace
