#pragma once

#include "engine/render/LineRenderer.h"
#include "game/ScreenFixture.h"
#include "game/opponents/DifficultyManager.h"
#include "game/pictures/ColourManager.h"
#include "game/pictures/PictureManager.h"
#include "game/round/TimeManager.h"
#include "support/Player.h"

/// The game on its home screen, with a short cut into a round and someone to play it.
class RoundFixture : public ScreenFixture {
protected:
    static void ForcePicture(std::string_view picture) {
        Lumora::SetString(BucketGameplay::FORCE_NEXT_WORD, picture);
        PictureManager::Instance()->GetCurrentImageID();
    }

    /// What matchmaking does, without its wait.
    void OpenRound() {
        DifficultyManager::Instance()->CalculateOpponents();
        GameplayEvents::SendGameStartedEvent();
        ColourManager::Instance()->SetDefaultForLevel();
        Show(ScreenID::GAMEPLAY_SCREEN);
    }

    void StartRound() {
        OpenRound();
        player.StartRound();
    }

    /// In the order they were drawn.
    static std::vector<Engine::Ref<Engine::LineRenderer>> PlayerStrokes() {
        auto lines = Engine::Scenes::FindComponents<Engine::LineRenderer>();
        std::erase_if(lines, [](const auto& line) { return !line->UsesWorldSpace(); });
        return lines;
    }

    Testing::Player player{game};
};
