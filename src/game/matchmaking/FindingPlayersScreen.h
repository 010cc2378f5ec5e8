#pragma once

#include "core/ui/ScreenManager.h"
#include "engine/animation/AnimationCurve.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

/// One picture on the wheel.
class PictureFrame final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PictureFrame>& fields);

    void SetImage(Engine::Asset<Engine::Sprite> sprite);

private:
    Engine::Ref<Engine::Image> m_image;
};

/// The matchmaking before a round: the opponents are named while a wheel spins onto the round's picture. Nothing is
/// fetched; only the connection check can hold it up.
class FindingPlayersScreen final : public UI::Screen {
public:
    static constexpr float LOAD_TIME = 1;

    static void Describe(Engine::Fields<FindingPlayersScreen>& fields);

    static float GetLoadTime() { return LOAD_TIME; }

private:
    void OnStart() override;
    void ShowLevels() const;
    void PopuplateFrames() const;
    void StartIntro();
    Engine::Routine TickHaptics();
    void FindOpponents();
    Engine::Routine NameOpponents();
    void AnimEventStopHaptics();
    void StopSpinning() { m_isSpinning = false; }
    void EndIntro();
    Engine::Routine HandOver();
    void GoToGameScreen();

    std::vector<Engine::Ref<PictureFrame>> m_frames;
    Engine::Ref<PictureFrame> m_targetFrame;
    Engine::Ref<UIAnimator> m_animator;

    // The easy, the medium and the hard opponent.
    std::vector<Engine::Ref<Engine::Text>> m_name;
    std::vector<Engine::Ref<Engine::Text>> m_levels;
    std::vector<Engine::Ref<UIAnimator>> m_opponents;

    /// The seconds between two ticks, over the normalised time of the wheel's animation.
    Engine::AnimationCurve m_animHaptics;

    std::optional<Engine::RoutineHandle> m_haptics; ///< None until the intro starts.
    bool m_isSpinning = true;
};
