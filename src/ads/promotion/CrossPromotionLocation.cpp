/*
 * Keeps one location's place in its list of ads and the counters that decide when it may show,
 * saving them under the location's name so that they outlast the run. Init takes up the saved
 * place and needs the whole list by then, because it wraps the index and hashes the ads. From
 * there BumpIndex moves and saves the index, UpdateAd makes the ad at that index current, and the
 * getters read that ad or a blank one.
 */
#include "ads/promotion/CrossPromotionLocation.h"

#include "core/facade/CoreAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/save/Buckets.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "core/web/ContentAddress.h"
#include "engine/runtime/Time.h"

namespace LmCrossPromotion {

namespace {

using Keys = BucketCrossPromotion;

// Real days count from 1, so this can't be taken for one.
constexpr int NO_DAY = -1;

int LocalDayOfYear() {
    using namespace std::chrono;
    const sys_days today = floor<days>(TimeUtils::GetLocalDateTime());
    const sys_days newYear = year_month_day(today).year() / January / 1;
    return static_cast<int>((today - newYear).count()) + 1;
}

} // namespace

// The name is read from the member, since the parameter has been moved from by then. This needs
// m_locationInfo to be declared before m_name, and a record that isn't null.
CrossPromotionLocation::CrossPromotionLocation(std::shared_ptr<CrossPromotionLocationInfo> locationInfo,
                                               Engine::Ref<CrossPromotionCache> cache)
    : m_locationInfo(std::move(locationInfo)), m_cache(std::move(cache)), m_name(m_locationInfo->name) {}

void CrossPromotionLocation::Init() {
    m_index = std::max(Saved(Keys::LOCATION_INDEX), 0);
    TryWrapIndexInLimits();
    Save(Keys::LOCATION_INDEX, m_index);
    // A reset found here goes to the save alone; m_index keeps its place.
    CheckExpiracy();
    if (!IsIndexInLimits()) {
        return;
    }
    if (!m_currentAd) {
        UpdateAd();
    }
    m_cache->CacheVideo(m_currentAd->videoUrl);
}

int CrossPromotionLocation::GetIntParam(std::string_view param) const {
    return CrossPromotionLocationExtension::GetParam(*m_locationInfo, param, 0);
}

bool CrossPromotionLocation::GetBoolParam(std::string_view param) const {
    return CrossPromotionLocationExtension::GetParam(*m_locationInfo, param, false);
}

float CrossPromotionLocation::GetDelayBeforeClose() const {
    return static_cast<float>(GetIntParam(EXTRAPARAM_DELAYBEFORECLOSE)) / 1000;
}

// The first showing waits for adsBeforeFirst alone; later ones need both adsBetween and the
// session's minimum. With adsBetween at 3, a counter of 2 says no and 3 says yes, which saves 0
// but leaves the session's count as it was.
bool CrossPromotionLocation::CanShow_AdsBetween() {
    const int counter = Saved(Keys::BANNER_COUNTER);
    const bool isDue = Vovaduva::Core()->GetBool(Keys::BANNER_FIRST, false, m_name)
                           ? counter >= GetIntParam(EXTRAPARAM_ADSBETWEEN) &&
                                 m_adsThisSession >= GetIntParam(EXTRAPARAM_MINIMUNADSBEFOREPERSESSION)
                           : counter >= GetIntParam(EXTRAPARAM_ADSBEFOREFIRST);
    if (isDue) {
        Vovaduva::Core()->SetBool(Keys::BANNER_FIRST, true, m_name);
        Save(Keys::BANNER_COUNTER, 0);
    }
    return isDue;
}

bool CrossPromotionLocation::CanShow_BootsBetween() {
    if (!m_canShowCrossPromotionBootsBetween) {
        m_canShowCrossPromotionBootsBetween = CountBoot();
    }
    return *m_canShowCrossPromotionBootsBetween;
}

// Compares before it adds. With bootsBeforeFirst at 2, the boots that find 0 and 1 say no, and the
// third finds 2, says yes and saves 0. After a no the counter is below an int limit, so adding 1
// can't overflow.
bool CrossPromotionLocation::CountBoot() {
    const int counter = Saved(Keys::INTERSTITIAL_BOOT_COUNTER);
    const bool hasShown = Vovaduva::Core()->GetBool(Keys::INTERSTITIAL_BOOT_FIRST, false, m_name);
    const bool isDue = counter >= GetIntParam(hasShown ? EXTRAPARAM_BOOTSBETWEEN : EXTRAPARAM_BOOTSBEFOREFIRST);
    if (isDue) {
        Vovaduva::Core()->SetBool(Keys::INTERSTITIAL_BOOT_FIRST, true, m_name);
    }
    Save(Keys::INTERSTITIAL_BOOT_COUNTER, isDue ? 0 : counter + 1);
    return isDue;
}

bool CrossPromotionLocation::CanShow_TimeBefore() const {
    return Engine::Time::UnscaledNow() * 1000 > GetIntParam(EXTRAPARAM_TIMEBEFORE);
}

void CrossPromotionLocation::IncreaseAdsBetweenCounter() {
    Save(Keys::BANNER_COUNTER, Engine::SaturatingAdd(Saved(Keys::BANNER_COUNTER), 1));
    IncreaseAdsThisSession();
}

std::optional<std::filesystem::path> CrossPromotionLocation::GetVideoPath() const {
    const std::string& url = CurrentOrBlank().videoUrl;
    return url.empty() ? std::nullopt : m_cache->GetCachedVideo(url);
}

std::string CrossPromotionLocation::GetImage() const {
    const std::string& path = CurrentOrBlank().backupImageUrl;
    return path.empty() ? path : ContentAddress(path);
}

void CrossPromotionLocation::UpdateAd() {
    if (IsIndexInLimits()) {
        m_currentAd = m_ads[static_cast<std::size_t>(m_index)];
    }
}

// With three ads, index 2 moves to 3, which becomes 0 if the location loops. Otherwise 3 is saved
// and CanShow says no.
int CrossPromotionLocation::BumpIndex() {
    m_index = Wrapped(Engine::SaturatingAdd(m_index, 1));
    Save(Keys::LOCATION_INDEX, m_index);
    return m_index;
}

void CrossPromotionLocation::CacheNext() {
    // The limit check covers an empty list as well as the end of one that doesn't loop.
    if (const int next = Wrapped(Engine::SaturatingAdd(m_index, 1)); next < AdsCount()) {
        m_cache->CacheVideo(m_ads[static_cast<std::size_t>(next)]->videoUrl);
    }
}

void CrossPromotionLocation::CheckExpiracy() {
    Json::List ads;
    for (const auto& ad : m_ads) {
        ads.emplace_back(ad->GenerateHashTable(false));
    }
    const std::string hash = Encryption::CalculateMD5Hash(JsonSerializer::JsonEncode(ads).value_or(""));
    const bool hasChanged = hash != Vovaduva::Core()->GetString(Keys::LOCATION_HASH, {}, m_name);
    // IsNewDay also saves the day, so it runs only when the hash is unchanged and the location
    // resets daily.
    if (hasChanged || (m_locationInfo->dailyReset && IsNewDay())) {
        Vovaduva::Core()->SetString(Keys::LOCATION_HASH, hash, m_name);
        Save(Keys::LOCATION_INDEX, 0);
    }
}

// With 41 saved, the first call on day 42 gives true and the next gives false. With no day saved,
// it records today and gives false.
bool CrossPromotionLocation::IsNewDay() {
    const int today = LocalDayOfYear();
    const int lastDay = Saved(Keys::LOCATION_DAY, NO_DAY);
    Save(Keys::LOCATION_DAY, today);
    return lastDay != NO_DAY && lastDay != today;
}

const CrossPromotionAd& CrossPromotionLocation::CurrentOrBlank() const {
    static const CrossPromotionAd s_blank;
    return m_currentAd ? *m_currentAd : s_blank;
}

// Past the end it goes to the first ad, not to the remainder: with three ads, 5 gives 0.
int CrossPromotionLocation::Wrapped(int index) const {
    return index >= AdsCount() && GetBoolParam(EXTRAPARAM_LOOPLIST) ? 0 : index;
}

int CrossPromotionLocation::Saved(std::string_view key, int defaultValue) const {
    return Vovaduva::Core()->GetInt(key, defaultValue, m_name);
}

void CrossPromotionLocation::Save(std::string_view key, int value) const {
    Vovaduva::Core()->SetInt(key, value, m_name);
}

} // namespace LmCrossPromotion
