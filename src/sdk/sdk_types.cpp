/*
 * Gives the SDK's enumerations the names that scripts use. NameInOrder counts upward from a first
 * number, and NameFlags gives each name a bit of its own; in both, a name's place in the list
 * decides its number. Moving or inserting a name therefore changes what Java receives for those
 * after it. AdType instead pairs its names with declared constants.
 */
#include "sdk/sdk_types.h"

#include "engine/reflect/describe.h"

namespace vantro {
namespace {

template <class Enum>
void NameInOrder(Description<Enum>& type, int first, std::initializer_list<const char*> names) {
    // The number is read before it is raised, so the first name gets `first` itself.
    for (const char* name : names) type.Enumerators({{name, static_cast<Enum>(first++)}});
}

template <class Enum>
void NameFlags(Description<Enum>& type, std::initializer_list<const char*> names) {
    int bit = 0;
    // The bits run 1, 2, 4 and so on. The type is left open because a combination of flags is a
    // value without a name of its own.
    for (const char* name : names) type.Open().Enumerators({{name, static_cast<Enum>(1 << bit++)}});
}

}  // namespace

void Describe(Description<AdType>& type) {
    type.Name("AdType").Open();  // The SDK may report a kind that is newer than we are.
    // Paired one by one because the numbers have gaps: -1 is followed by 2720, and that by 2722.
    type.Enumerators({{"AdTypeNone", AdType::AdTypeNone},
                      {"AdTypeBannerAds", AdType::AdTypeBannerAds},
                      {"AdTypeInterstitialAds", AdType::AdTypeInterstitialAds},
                      {"AdTypeCrossPromoAds", AdType::AdTypeCrossPromoAds},
                      {"AdTypeRewardedAds", AdType::AdTypeRewardedAds},
                      {"AdTypeNativeAds", AdType::AdTypeNativeAds}});
}

void Describe(Description<BannerAdPosition>& type) {
    // Row by row from the top left: kLayoutTopLeft is 160, kLayoutCenter 164 and
    // kLayoutBottomRight 168.
    NameInOrder(type.Name("BannerAdPosition"), 160,
                {"kLayoutTopLeft", "kLayoutTopCenter", "kLayoutTopRight", "kLayoutCenterLeft", "kLayoutCenter",
                 "kLayoutCenterRight", "kLayoutBottomLeft", "kLayoutBottomCenter", "kLayoutBottomRight"});
}

void Describe(Description<MoreGameAnimationType>& type) {
    NameInOrder(type.Name("MoreGameAnimationType"), 0, {"MGAT_NORMAL", "MGAT_BOUNCE", "MGAT_EXPAND"});
}

void Describe(Description<AnalyticsType>& type) {
    // Zero is named apart, since NameFlags starts at 1. Then AT_FLURRY is 1, AT_NATIVE 2,
    // AT_GOOGLE 4 and AT_QUANTCAST 8, so AT_FLURRY with AT_GOOGLE is 5.
    NameInOrder(type.Name("AnalyticsType"), 0, {"AT_UNKNOWN"});
    NameFlags(type, {"AT_FLURRY", "AT_NATIVE", "AT_GOOGLE", "AT_QUANTCAST"});
}

void Describe(Description<PERMISSION>& type) {
    // The last of these 24 names gets bit 23, which must agree with the constant
    // kWriteExternalStorage in the header, 1 << 23. A name put in before it would break that
    // match, so new ones belong at the end.
    NameFlags(type.Name("PERMISSION"), {"kReadCalendar",
                                        "kWriteCalendar",
                                        "kCamera",
                                        "kReadContacts",
                                        "kWriteContacts",
                                        "kGetAccounts",
                                        "kAccessFineLocation",
                                        "kAccessCoraseLocation",
                                        "kRecordAudio",
                                        "kReadPhoneState",
                                        "kCallPhone",
                                        "kReadCallLog",
                                        "kWriteCallLog",
                                        "kAddVoicemail",
                                        "kUseSIP",
                                        "kProcessOutgoingCalls",
                                        "kBodySensors",
                                        "kSendSMS",
                                        "kReadSMS",
                                        "kReceiveSMS",
                                        "kReceiveWapPush",
                                        "kReceiveMMS",
                                        "kReadExternalStorage",
                                        "kWriteExternalStorage"});
}

}  // namespace vantro
