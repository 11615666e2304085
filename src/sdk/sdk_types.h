// The enumerations of the SDK. Their numbers go to Java as they are, and scripts use their names, misspelt or not.
#pragma once

#include <cstdint>

#include "engine/reflect/object.h"

namespace vantro {

enum class AdType {
    AdTypeNone = -1,
    AdTypeBannerAds = 2720,
    AdTypeInterstitialAds = 2722,
    AdTypeCrossPromoAds = 2723,
    AdTypeRewardedAds = 2724,
    AdTypeNativeAds = 2725,
};

// Only scripts choose among these, so their members are named in the descriptions alone.
enum class BannerAdPosition {};
enum class MoreGameAnimationType {};
enum class AnalyticsType {};

// A set of flags.
enum class PERMISSION : int64_t { kWriteExternalStorage = 1 << 23 };

void Describe(Description<AdType>& type);
void Describe(Description<BannerAdPosition>& type);
void Describe(Description<MoreGameAnimationType>& type);
void Describe(Description<AnalyticsType>& type);
void Describe(Description<PERMISSION>& type);

}  // namespace vantro
