#pragma once

#include "engine/scene/SceneObject.h"

#include <filesystem>

namespace Engine {
class WebView;
}

namespace LmXPromo {

class DurationTimer;

/// What a stage is made from.
struct StageSetup {
    std::string url;

    // In whole seconds. Zero or less means no such button, or no limit.
    int skipButtonTimer = 0;
    int closeButtonTimer = 0;
    int duration = 0;

    std::string clickUrl;
    std::string campaignID;
    std::string creativeID;
};

/// Base of the stages of a house ad: the time limit, the privacy link, and the web view that a call to action opens.
/// A stage is started once and ends once; from then on it hears nothing.
class XPromoState : public Engine::Tracked {
public:
    /// `appData` is the stage's heat map.
    class IDelegate {
    public:
        virtual void OnStageSkipped(const std::string& appData) = 0;
        virtual void OnStageExit(const std::string& appData) = 0;
        virtual void OnStageFailed() = 0;
        virtual void OnUrlOpened(const std::string& appData) = 0;

    protected:
        virtual ~IDelegate() = default;
    };

    explicit XPromoState(StageSetup setup) : m_setup(std::move(setup)) {}

    /// Puts the stage on screen. `delegate` must outlive it, and may be told of a failure inside this call.
    void Initialise(IDelegate& delegate);

    void OnExit();
    void OnSkipped();

protected:
    /// Builds what the stage shows. False when it cannot be shown.
    virtual bool OnStart() = 0;

    /// Removes all that the stage has built, which may be only a part.
    virtual void OnClosed() = 0;

    /// The application goes to the background, or comes back.
    virtual void OnPause(bool paused) = 0;

    /// A call to action or, with `isInfo`, a link to open outside the game.
    virtual void OnUrlOpened(const std::string& url, bool isInfo);

    const StageSetup& Setup() const { return m_setup; }

    /// Empty when the file has gone from the cache.
    std::filesystem::path CachedFile() const;

    void Fail();
    void GoToPrivateURL();

    /// Starts the time limit, if there is one, from its beginning.
    void StartDurationCounter();
    void EnableDurationCounter(bool on);

    /// Makes each page that `view` starts from now on open our store page. Asking again changes nothing.
    void OpenStorePageFrom(Engine::WebView& view);

    /// Instantiates one of the house ads' templates, on the core canvas unless a parent is given. Empty if it is
    /// missing.
    static Engine::Ref<Engine::SceneObject> Instantiate(std::string_view name,
                                                        const Engine::Ref<Engine::SceneObject>& parent = nullptr);

    /// At once, so that nothing of a stage is left to act when the next one starts. An empty handle is skipped.
    static void Remove(const Engine::Ref<Engine::SceneObject>& object);

    /// The heat map that goes with the next report.
    std::string m_appAdData;

private:
    /// Takes the stage off the screen and gives the delegate to tell; null when it has ended already.
    IDelegate* End();

    void HandlePause(bool paused);
    void CreateClickThroughWebView(const std::string& url);
    void DestroyWebView();
    void OpenStorePage();

    StageSetup m_setup;
    IDelegate* m_delegate = nullptr;
    Engine::Ref<DurationTimer> m_durationTimer;
    Engine::Ref<Engine::SceneObject> m_durationCounter;
    Engine::Ref<Engine::SceneObject> m_clickThrough;
};

} // namespace LmXPromo
