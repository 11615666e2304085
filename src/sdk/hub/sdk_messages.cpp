/*
 * Ties the members of each record to the names under which they stand in the JSON text, so that
 * FromJsonText can fill, say, a MicrophoneStatus.
 */
#include "sdk/hub/sdk_messages.h"

#include "engine/reflect/describe.h"

namespace vantro {

void AdClass::Describe(Description<AdClass>& type) {
    type.Name("AdClass");
    // The string is the name in the JSON and the pointer says where the value goes, so a member
    // may be renamed as long as its string stays.
    type.Field("ad_type", &AdClass::ad_type);
    type.Field("error_msg", &AdClass::error_msg);
    type.Field("ad_id", &AdClass::ad_id);
}

void RewardClass::Describe(Description<RewardClass>& type) {
    type.Name("RewardClass");
    type.Field("item_name", &RewardClass::item_name);
    type.Field("amount", &RewardClass::amount);
    type.Field("isskipped", &RewardClass::isskipped);
}

void MicrophoneStatus::Describe(Description<MicrophoneStatus>& type) {
    type.Name("MicrophoneStatus");
    type.Field("volume", &MicrophoneStatus::volume);
    type.Field("error", &MicrophoneStatus::error);
    type.Field("state", &MicrophoneStatus::state);
}

void PickImageFinished::Describe(Description<PickImageFinished>& type) {
    type.Name("PickImageFinished");
    type.Field("path", &PickImageFinished::path);
}

}  // namespace vantro
