/*
 * Picks the decoder for a file by its extension and the class wanted, and fills an asset's members
 * from JSON. Assets named in that JSON are loaded through the `SceneLibrary`, so decoding one file
 * may start the decoding of others.
 */
#include "engine/assets/asset_decoders.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/io/json.h"

namespace vantro {

const AssetDecoders::Decoder* AssetDecoders::Find(std::string_view file, const Type& type) const {
    for (const Decoder& decoder : decoders_) {
        // The order of registration decides between several matches. The pointer given is valid
        // until the next `Add`, which may move the table.
        if (file.ends_with(decoder.extension) && decoder.type->IsA(type)) return &decoder;
    }
    return nullptr;
}

void FillAssetFields(Object& asset, std::string_view jsonText) {
    const auto readAsset = [](const Json& path, const Type& type) {
        if (!path.is_string()) throw Error("expected the path of an asset, found {}", path.type_name());
        return ToValue(Service<SceneLibrary>().LoadAsset(path.get<std::string>(), type));
    };
    JsonReader{readAsset, true}.Fill(ToValue(asset), ParseJson(jsonText));
}

}  // namespace vantro
