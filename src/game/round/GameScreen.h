#pragma once

#include "core/ui/ScreenManager.h"

namespace Engine {
class BoxCollider2D;
class Image;
class Text;
} // namespace Engine

/// The screen of one round, from the ready-go to the interstitial before the results. Until the tutorial has been
/// completed it plays that instead, without clock or opponents.
class GameScreen final : public UI::Screen {
public:
    static void Describe(Engine::Fields<GameScreen>& fields);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void AnimEventGoShown();
    void HandleColourChanged(Engine::Colour colour);
    void HandleLineStartedDrawing();
    void HandleTimeUp();
    void RequestInterstitial();
    void ShowResults();

    void BeginTutorial();
    void EndTutorialIntro();
    void LetPlayerPaint();
    void HideOverlay();
    void HandleFTUEStageCompleted(int stage);
    void HandleFTUECompleted();
    Engine::Routine LeaveTutorial();
    void OnFTUEComplete();

    /// The tutorial's overlay, with a UIAnimator and a collider that keeps the finger off the board.
    Engine::Ref<Engine::SceneObject> m_ftue;
    Engine::Ref<Engine::SceneObject> m_ftueHeader;
    Engine::Ref<Engine::SceneObject> m_ftueComplete;
    Engine::Ref<Engine::SceneObject> m_timerBar;
    Engine::Ref<Engine::SceneObject> m_headerGO;
    Engine::Ref<Engine::Text> m_ftueDrawHereTextStageOne;
    Engine::Ref<Engine::Text> m_ftueDrawHereTextStageTwo;

    Engine::Ref<UIAnimator> m_ftueAnim;
    Engine::Ref<Engine::BoxCollider2D> m_ftueCollider;
};

/// The picture to copy. A larger copy shows for as long as it is held.
class GameScreenPicture final : public Engine::Component {
public:
    static void Describe(Engine::Fields<GameScreenPicture>& fields);

    void MouseIn() { m_mouseIn = true; }
    void MouseExit() { m_mouseIn = false; }
    void MouseDown() { m_mouseDown = true; }
    void MouseUp() { m_mouseDown = false; }

    /// Shows another of the unlocked pictures.
    void SetDebug(int imageIndex);

private:
    void OnCreate() override;
    void OnStart() override { m_mouseIn = false; }
    void OnUpdate() override;

    Engine::Ref<Engine::Image> m_thisImage;
    Engine::Ref<Engine::Image> m_copyImage;
    bool m_mouseIn = false;
    bool m_mouseDown = false;
};
