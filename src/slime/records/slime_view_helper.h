// Holds the record of the slime on the screen, and reads and writes the JSON records in which the collection is kept.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "slime/records/slime_data.h"

namespace vantro {

class SlimeViewHelper : public Component {
public:
    static constexpr bool LoadSlimeFromJson = true;

    static void Describe(Description<SlimeViewHelper>& type);

    // The one that woke last. A scene without one gets one.
    static SlimeViewHelper& Instance();

    // To the writable folder, or on request in the editor to the packaged one.
    static void SaveSlimeData(const std::string& slimeName, const SlimeData& record, bool saveToStreamingPath);
    // Nothing when there is no such record; a damaged one raises an `Error`. JSON records are not migrated.
    static std::optional<SlimeData> LoadSlimeData(const std::string& slimeName);

    static void SetFloat_BumpScale(Material* material, float bumpScale);
    static void SetFloat_AlphaFactor(Material& material, float alphaFactor);
    static void ShowLog(std::string_view message);

    std::vector<SlimeData> all_SlimeData;
    SlimeData my_SlimeData;  // Empty until a slime is loaded.
    std::string slimeName;
    std::string slimeTexName;
    std::string slimeNormal;
    bool FixedBumpScale = false;  // Every material record then applies a normal strength of 1.

protected:
    void Awake() override;
};

}  // namespace vantro
