#pragma once

#include "ads/house/display/XPromoState.h"

namespace Engine {
class VideoPlayer;
}

namespace LmXPromo {

class BaseTimerCount;
class TouchCounterRecorder;

/// Base of the image and the video stage, which lay the same buttons over their content.
class XPromoMediaState : public XPromoState {
public:
    using XPromoState::XPromoState;

    /// Lays the campaign's and the creative's id over the stage.
    void CreateDebugIds();

private:
    virtual std::string RootName() const = 0;

    /// False when it cannot be shown.
    virtual bool CreateContent(const Engine::Ref<Engine::SceneObject>& root) = 0;

    bool OnStart() override;
    void OnClosed() override;
    void OnPause(bool paused) override;
    void OnUrlOpened(const std::string& url, bool isInfo) override;

    // Each is false when a template is missing.
    bool CreateCountdown(std::string_view name, int seconds);
    bool CreateButtons();

    Engine::Ref<Engine::SceneObject> m_root;
    Engine::Ref<TouchCounterRecorder> m_touchCounterRecorder;
    std::vector<Engine::Ref<BaseTimerCount>> m_countdowns;
};

/// A stage that is a PNG or JPEG picture. One that cannot be read leaves the screen black.
class XPromoImageState final : public XPromoMediaState {
public:
    using XPromoMediaState::XPromoMediaState;

private:
    std::string RootName() const override { return "Image State GB"; }
    bool CreateContent(const Engine::Ref<Engine::SceneObject>& root) override;
};

/// A stage that is a video, which loops until the stage ends. One that cannot be played fails the showing.
class XPromoVideoState final : public XPromoMediaState {
public:
    using XPromoMediaState::XPromoMediaState;

private:
    std::string RootName() const override { return "Video State GB"; }
    bool CreateContent(const Engine::Ref<Engine::SceneObject>& root) override;
    void OnAudioOnOff(bool audioOn);

    Engine::Ref<Engine::VideoPlayer> m_videoPlayerComponent;
};

} // namespace LmXPromo
