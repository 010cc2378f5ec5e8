#pragma once

#include <functional>
#include <string>

namespace LmAds {

/// How a request for a rewarded video ended. Only Finished earns the reward.
enum class VideoResult { Failed = 0, FailedNoInternet = 1, Skipped = 2, Finished = 3 };

using VideoCallback = std::function<void(VideoResult)>;

enum class BannerPosition { TOP = 1, BOTTOM = 2 };
enum class BannerSize { REGULAR = 1, LARGE = 2, RECTANGULAR = 3, SMART = 4 };

/// What a provider reports with a video's reward or click.
struct AdPlacement {
    std::string PlacementName;
    std::string RewardName;
    int RewardAmount = 0;

    std::string ToString() const { return PlacementName + " : " + RewardName + " : " + std::to_string(RewardAmount); }
};

} // namespace LmAds
