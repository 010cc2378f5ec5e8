#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

/// The home screen's offer to unlock the held-back pictures by watching a video. It hides while there are none.
class VideoRewardForPaintings final : public Engine::Component {
public:
    static void Describe(Engine::Fields<VideoRewardForPaintings>& fields);

    void OnButtonPressed();

private:
    void OnCreate() override;
    void Config();
    void ShowUnlocked();
    void VideoFail();

    std::vector<Engine::Ref<Engine::Image>> m_images; ///< Each inside its frame.
    Engine::Ref<Engine::Text> m_buttonText;
    Engine::Ref<Engine::Text> m_unlockTitle;
    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::SceneObject> m_visuals;
    Engine::Ref<Engine::SceneObject> m_unlockVisuals;
};

/// Shows how many of all the pictures are unlocked.
class TotalUnlocked final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TotalUnlocked>& fields);

private:
    void OnCreate() override;
    void PaintingsUnlocked();

    Engine::Ref<Engine::Text> m_unlockCount;
};
