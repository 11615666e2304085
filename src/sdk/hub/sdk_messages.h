// The JSON records that the SDK's messages carry.
#pragma once

#include <string>

#include "sdk/sdk_types.h"

namespace vantro {

struct AdClass {
    static void Describe(Description<AdClass>& type);

    AdType ad_type = AdType::AdTypeNone;
    std::string error_msg;
    std::string ad_id;
};

struct RewardClass {
    static void Describe(Description<RewardClass>& type);

    std::string item_name;
    int amount = 0;
    int isskipped = 0;  // Above 0: skipped.
};

struct MicrophoneStatus {
    static void Describe(Description<MicrophoneStatus>& type);

    // Below zero until a message fills it in, so an unset volume differs from 0.
    int volume = -100;
    std::string error;
    // OnMicrophoneStatus ignores a record where this is empty, and takes a state other than "OK"
    // or "BLOWED" as a failure.
    std::string state;
};

struct PickImageFinished {
    static void Describe(Description<PickImageFinished>& type);

    // May hold doubled slashes; OnPicturePicked reduces them before it uses the path.
    std::string path;
};

}  // namespace vantro
