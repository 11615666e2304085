// The entries of slime lists: the built-in slimes, the ingredients of a new one, and the player's own list, which is a
// `SlimeElementList` in JSON.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/finger.h"
#include "slime/records/material_data.h"

namespace vantro {

// One set of decorations.
struct SlimeChildElement {
    static void Describe(Description<SlimeChildElement>& type);

    std::string childIconPath;
    std::string childObject = "Styro";
    bool childAllow3dRotation = true;
    bool childAllowStretch = false;
    float childScale = 2;
    float childHeight = 0.2f;
    int childCount = 160;
    std::vector<std::shared_ptr<MaterialData>> childData;
};

struct SlimeElementData {
    static void Describe(Description<SlimeElementData>& type);

    std::string elementName;      // Also the name of its saved record.
    std::string elementReadName;  // The label.
    std::string elementReadNameCN;
    std::string colorHEX = "FFFFFFFF";
    std::string textureName;
    bool childAutoColor = false;  // Decorations take their colours from the slime's.
    bool childOverrideSound = false;
    bool showNewBannerUntilUsed = false;
    int lockDays = 0;
    int price = 0;
    std::string elementType;
    std::string slimeType;
    std::string slimeUUID;
    bool canDelete = false;
    std::string slimeVersion = "1.0";
    std::string bottleDesigns;
    std::string stirStep = "1,2,3,4";
    std::vector<SlimeChildElement> decoData;
};

struct SlimeElementList {
    static void Describe(Description<SlimeElementList>& type);

    std::vector<SlimeElementData> dataList;
};

// One frame of a recording.
struct SlimeCaptureFrame {
    Ref<Texture> tx;
    std::vector<Finger> fingers;
};

}  // namespace vantro
