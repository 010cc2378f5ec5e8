#pragma once

#include "engine/base/Colour.h"
#include "engine/base/Event.h"
#include "engine/resources/Resources.h"

namespace Engine {
class Sprite;
}

/// The events through which the pieces of a round tell one another what happened.
class GameplayEvents {
public:
    static inline Engine::Event<> DummyEvent;
    /// The round clock ran out. The player's score follows at the end of the frame.
    static inline Engine::Event<> TimeUp;
    /// The round clock started; the flag lets the opponents draw.
    static inline Engine::Event<bool> TimeStarted;
    static inline Engine::Event<Engine::Colour> ColourChanged;
    /// The first stroke of a round began.
    static inline Engine::Event<> StartedDrawing;
    /// A stroke ended.
    static inline Engine::Event<> DrawingFinished;
    static inline Engine::Event<> FTUEFinished;
    /// A stroke began.
    static inline Engine::Event<> LineStartedDrawing;
    /// Carries the centre of the player's board in world space.
    static inline Engine::Event<Engine::Vector3> CameraConfig;
    /// Carries the tutorial stage, 1 or 2.
    static inline Engine::Event<int> FTUEStageCompleted;
    static inline Engine::Event<> FTUECompleted;
    /// The interstitial after a round is over, or there was none.
    static inline Engine::Event<> PopUpInterstitialClosed;
    static inline Engine::Event<> PaintingsUnlocked;
    static inline Engine::Event<Engine::Asset<Engine::Sprite>> ShowStencil;
    /// The results screen opened.
    static inline Engine::Event<> LevelComplete;
    static inline Engine::Event<> StageComplete;
    static inline Engine::Event<> GameOver;
    static inline Engine::Event<> RestartedGame;
    /// Matchmaking chose the opponents of a new round.
    static inline Engine::Event<> GameStarted;
    static inline Engine::Event<> LevelGeneratedEvent;

    static void SendDummyEvent() { DummyEvent.Raise(); }
    static void SendTimeUp() { TimeUp.Raise(); }
    static void SendTimeStarted(bool allowEnemiesToDraw) { TimeStarted.Raise(allowEnemiesToDraw); }
    static void SendColourChanged(Engine::Colour colour) { ColourChanged.Raise(colour); }
    static void SendStartedDrawing() { StartedDrawing.Raise(); }
    static void SendDrawingFinished() { DrawingFinished.Raise(); }
    static void SendFTUEFinished() { FTUEFinished.Raise(); }
    static void SendLineStartedDrawing() { LineStartedDrawing.Raise(); }
    static void SendCameraConfig(Engine::Vector3 centre) { CameraConfig.Raise(centre); }
    static void SendFtueStageCompleted(int stage) { FTUEStageCompleted.Raise(stage); }
    static void SendFTUECompleted() { FTUECompleted.Raise(); }
    static void SendPopUpInterstitialClosed() { PopUpInterstitialClosed.Raise(); }
    static void SendPaintingsUnlocked() { PaintingsUnlocked.Raise(); }
    static void SendShowStencil(const Engine::Asset<Engine::Sprite>& stencil) { ShowStencil.Raise(stencil); }
    static void SendLevelCompleteEvent() { LevelComplete.Raise(); }
    static void SendStageCompleteEvent() { StageComplete.Raise(); }
    static void SendGameOverEvent() { GameOver.Raise(); }
    static void SendRestartGameEvent() { RestartedGame.Raise(); }
    static void SendGameStartedEvent() { GameStarted.Raise(); }
    static void SendLevelGeneratedEvent() { LevelGeneratedEvent.Raise(); }
};
