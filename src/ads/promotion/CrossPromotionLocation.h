#pragma once

#include "ads/promotion/CrossPromotionCache.h"
#include "records/documents/CrossPromotionRecords.h"

namespace LmCrossPromotion {

/// The names that the server gives its locations.
namespace CrossPromotionTypes {
inline constexpr std::string_view AMBIENT = "Ambient";
inline constexpr std::string_view INTERSTITIAL = "Interstitial";
inline constexpr std::string_view BANNER = "Banner";
inline constexpr std::string_view BOOT_INTERS = "Boot";
inline constexpr std::string_view FEATURED = "Feature";
inline constexpr std::string_view SETTINGS = "Settings Popup";
} // namespace CrossPromotionTypes

/// A named place that shows ads for other games: its ads, which of them comes next, and the rules for when it may show.
/// Its place in the list and its counters are saved under its name.
class CrossPromotionLocation : public Engine::Tracked {
public:
    // The keys of its custom settings. Times are in milliseconds.
    static constexpr std::string_view EXTRAPARAM_ADSBEFOREFIRST = "adsBeforeFirst";
    static constexpr std::string_view EXTRAPARAM_ADSBETWEEN = "adsBetween";
    static constexpr std::string_view EXTRAPARAM_MINIMUNADSBEFOREPERSESSION = "minimumAdsBeforePerSession";
    static constexpr std::string_view EXTRAPARAM_BOOTSBEFOREFIRST = "bootsBeforeFirst";
    static constexpr std::string_view EXTRAPARAM_BOOTSBETWEEN = "bootsBetween";
    static constexpr std::string_view EXTRAPARAM_TIMEBEFORE = "timeBefore";
    static constexpr std::string_view EXTRAPARAM_COOLDOWN = "coolDown";
    static constexpr std::string_view EXTRAPARAM_DELAYBEFORECLOSE = "delayBeforeClose";
    static constexpr std::string_view EXTRAPARAM_LOOPLIST = "loopList";

    CrossPromotionLocation(std::shared_ptr<CrossPromotionLocationInfo> locationInfo,
                           Engine::Ref<CrossPromotionCache> cache);

    /// Takes up its saved place in the list and has the current ad's video cached.
    void Init();

    const std::string& Name() const { return m_name; }
    int AdsCount() const { return static_cast<int>(m_ads.size()); }
    int Index() const { return m_index; }
    bool ShowAds() const { return m_locationInfo->showAds; }
    bool Muted() const { return m_locationInfo->mute; }

    // A setting that is missing or of another kind gives 0 or false.
    int GetIntParam(std::string_view param) const;
    bool GetBoolParam(std::string_view param) const;

    /// In seconds.
    float GetDelayBeforeClose() const;

    bool CanShow() const { return ShowAds() && IsIndexInLimits(); }

    /// Whether enough other ads have been counted. A yes counts as a showing.
    bool CanShow_AdsBetween();

    /// The first call of a run counts the boot; later ones repeat its answer.
    bool CanShow_BootsBetween();
    bool CanShow_TimeBefore() const;

    void IncreaseAdsBetweenCounter();
    void IncreaseAdsThisSession() { ++m_adsThisSession; }
    int GetAdsThisSession() const { return m_adsThisSession; }

    void AddAd(std::shared_ptr<CrossPromotionAd> ad) { m_ads.push_back(std::move(ad)); }

    /// The current ad stays.
    void ClearAds() { m_ads.clear(); }

    /// The ad being shown or next to show. While it is null, the answers below are those of a blank ad.
    const std::shared_ptr<CrossPromotionAd>& GetAd() const { return m_currentAd; }

    /// An empty ad is a pause as long as its timer.
    bool IsEmptyAd() const { return CurrentOrBlank().status == "empty"; }
    int GetLoopCount() const { return CurrentOrBlank().loopCount; }
    std::int64_t GetTimer() const { return CurrentOrBlank().timer; }
    std::string GetActionUrl() const { return CurrentOrBlank().actionUrl; }

    /// None unless the video is cached.
    std::optional<std::filesystem::path> GetVideoPath() const;

    /// The address of the backup image; empty when there is none.
    std::string GetImage() const;

    /// Makes the ad at the index the current one.
    void UpdateAd();

    /// Moves the index on and saves it. The current ad stays until UpdateAd.
    int BumpIndex();
    void CacheNext();

    bool IsIndexInLimits() const { return m_index < AdsCount(); }
    void TryWrapIndexInLimits() { m_index = Wrapped(m_index); }

    /// Has the next launch start from the first ad when the list has changed or a daily reset is due.
    void CheckExpiracy();

    /// True once for each change of the local day.
    bool IsNewDay();

private:
    const CrossPromotionAd& CurrentOrBlank() const;
    int Wrapped(int index) const;
    bool CountBoot();

    int Saved(std::string_view key, int defaultValue = 0) const;
    void Save(std::string_view key, int value) const;

    std::shared_ptr<CrossPromotionLocationInfo> m_locationInfo;
    Engine::Ref<CrossPromotionCache> m_cache;
    std::string m_name;
    std::vector<std::shared_ptr<CrossPromotionAd>> m_ads;
    std::shared_ptr<CrossPromotionAd> m_currentAd;
    int m_index = 0; ///< Never negative.
    int m_adsThisSession = 0;
    std::optional<bool> m_canShowCrossPromotionBootsBetween;
};

} // namespace LmCrossPromotion
