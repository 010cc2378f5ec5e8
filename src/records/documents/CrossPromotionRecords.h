#pragma once

#include "records/model/ServerObjectBase.h"

/// One cross-promotion advert.
class CrossPromotionAd : public ServerObjectDocument {
public:
    std::string locationId;
    std::string name;
    int adIndex = 0;
    std::string videoUrl;
    int loopCount = 0;
    std::string status;
    std::string actionUrl;
    /// Shown when the video is not available.
    std::string backupImageUrl;
    /// Display time in milliseconds.
    std::int64_t timer = 0;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// A spot where cross-promotion adverts show.
class CrossPromotionLocationInfo : public ServerObjectDocument {
public:
    std::string name;
    bool mute = false;
    bool showAds = false;
    bool dailyReset = false;
    Json::Table customSettings;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

namespace CrossPromotionLocationExtension {

/// The custom setting `param` when it is exactly a T, else `fallbackValue`. With Json::Value any kind but null will do.
template <class T>
T GetParam(const CrossPromotionLocationInfo& config, std::string_view param, T fallbackValue) {
    if constexpr (std::same_as<T, Json::Value>) {
        const Json::Value* value = config.customSettings.Find(param);
        return value && !value->IsNull() ? *value : fallbackValue;
    } else {
        const T* value = Json::Find<T>(config.customSettings, param);
        return value ? *value : fallbackValue;
    }
}

} // namespace CrossPromotionLocationExtension
