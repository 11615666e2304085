// The names under which the player's slimes are stored. One carries all that a list needs to know, and newer ones sort
// first: "__user_" + seconds left until 2100 + "$2-1-0$" + identity + "$1" (made here) or "$0" + "@" + label in Base64.
#pragma once

#include <optional>
#include <string>

#include "slime/records/slime_version.h"

namespace vantro {

std::string GetSortableFilename(const std::string& prefix, const std::string& suffix);
// The identity must pass `RequireSlimeUuid`. A label too long for a file name is shortened.
std::string CreateUserFname(const std::string& uuid, bool isLocal, const std::string& label);
// Empty, with a warning, for what is not Base64.
std::string DecodeSlimeLabel(const std::string& encodedLabel);

// Raises an `Error` for anything but up to 64 letters, digits, "-" and "_": a gift's identity is a stranger's text.
void RequireSlimeUuid(const std::string& uuid);
// Raises an `Error` for a name that would lead out of the folder of its file.
void RequireSlimeName(const std::string& name);

// What a name tells.
struct SlimeUIElement {
    // A fault is logged, and leaves what had been read before it.
    static SlimeUIElement ParseName(const std::string& slimename);

    std::optional<SlimeVersion> version;
    std::string uuid;
    bool isLocal = true;
    std::string label;
};

}  // namespace vantro
