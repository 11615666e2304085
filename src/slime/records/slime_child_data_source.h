// A script's note on a kind of decoration.
#pragma once

#include <string>

#include "engine/reflect/describe.h"

namespace vantro {

// Tells the reflection system its stored name, its default constructor and its three fields, one
// text and two flags; a fresh one has an empty name and both flags off.
struct SlimeChildDataSource {
    static void Describe(Description<SlimeChildDataSource>& type) {
        type.Name("SlimeImpl.SlimeChildDataSource");
        type.Constructor<>();
        type.Field("childName", &SlimeChildDataSource::childName);
        type.Field("autoColor", &SlimeChildDataSource::autoColor);
        type.Field("overrideSound", &SlimeChildDataSource::overrideSound);
    }

    std::string childName;
    bool autoColor = false;
    bool overrideSound = false;
};

}  // namespace vantro
