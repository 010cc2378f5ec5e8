#pragma once

#include "core/behaviours/BaseBehaviour.h"
#include "engine/base/RunStatic.h"

#include <filesystem>

class LoadingSpinnerWidget;

namespace Engine {
class RawImage;
class VideoPlayer;
} // namespace Engine

namespace LmCrossPromotion {

class CrossPromotionLocation;

/// Plays a location's ads: an ad's video when that is cached, and otherwise its backup image.
class CrossPromotion final : public BaseBehaviour {
public:
    /// An object that is switched with the ad: on while it shows when `show` is set, and otherwise off.
    struct VisualDependency {
        bool show = false;
        Engine::Ref<Engine::SceneObject> gameObject;
    };
    using VisualDependencies = std::vector<VisualDependency>;

    static void Describe(Engine::Fields<CrossPromotion>& fields);

    void Initialize(Engine::Ref<CrossPromotionLocation> crossPromotionLocation,
                    VisualDependencies visualDependencies = {});

    /// Plays the next ad, or with `continuedPlay` one after another. `videoPlayedCallback` runs after each play; when
    /// the location cannot show at all, it stands in for a missing `videoErrorCallback`.
    void PlayAd(Engine::Action videoPlayedCallback, Engine::Action videoErrorCallback, bool continuedPlay);

    bool HasVideosToShow() const;

    /// Empty when there is no ad.
    std::string GetCurrentAdAnalyticName() const;

    /// Opens the ad's address.
    void PressedAdd();
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    /// For the video that is playing now.
    void Mute(bool mute);
    void TryCacheNextVideo();

private:
    static constexpr float FADE_TIME = 0.5f;

    void OnCreate() override;
    void OnDisable() override { StopAllRoutines(); }

    void SetShown(bool shown);
    void PlayAdInternal(bool replay);
    void StartCurrentAd(bool replay);
    void AfterPlayActions();
    void FinishPlay();
    void CheckWhatPlayNext();
    Engine::Routine WaitTime(std::int64_t milliseconds);

    void LoadImage();
    void LoadImageError();
    Engine::Routine StartStaticAd();
    void StartWaitCoroutine();
    void RemoveSpinnerRequest();

    Engine::Routine PlayVideo(std::filesystem::path videoPath);
    void Fade();

    static inline Engine::RunStatic<int> s_instanceCount;

    Engine::Ref<Engine::RawImage> m_image;
    // The container and the spinner are optional.
    Engine::Ref<Engine::SceneObject> m_visualContainer;
    Engine::Ref<LoadingSpinnerWidget> m_loadingSpinner;

    int m_instanceId = ++*s_instanceCount;
    Engine::Ref<CrossPromotionLocation> m_adLocation;
    VisualDependencies m_visualDependencies;
    Engine::Action m_videoPlayedCallback;
    Engine::Action m_videoErrorCallback;
    bool m_continuedPlay = false;
    int m_currentLoopCounter = 0;
    Engine::Ref<Engine::VideoPlayer> m_videoPlayer;
    std::shared_ptr<const Engine::Texture> m_texture;
    bool m_imageLoading = false;
};

} // namespace LmCrossPromotion
