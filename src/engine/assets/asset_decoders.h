// Which files give which class of asset. The folders that own the classes fill the table when they register:
//
//     Service<AssetDecoders>().Add<AudioClip>({".wav", ".ogg"}, &DecodeClip);
//     Service<AssetDecoders>().Add<Material>({".material"}, &DecodeFields<Material>);
//
// One file may give several classes, as an image gives a texture and a sprite.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/reflect/describe.h"

namespace vantro {

class AssetStore;

struct AssetFile {
    std::string path;  // With its extension: "Textures/Star.png".
    Bytes bytes;
    const AssetStore* store = nullptr;  // That it lies in, for the files beside it.
};

class AssetDecoders {
public:
    // Raises an `Error` for a bad file. The caller names the asset after its file, unless the decoder has named it.
    // Other assets that the file needs come from `LoadNamedAsset` (asset_library.h).
    using Decode = Ref<Object> (*)(const AssetFile&);

    struct Decoder {
        const Type* type = nullptr;
        std::string extension;
        Decode decode = nullptr;
    };

    template <class T>
    void Add(std::initializer_list<std::string_view> extensions, Decode decode) {
        for (std::string_view extension : extensions)
            decoders_.push_back({&TypeOf<T>(), std::string(extension), decode});
    }

    // The first that makes a `type`, or a class derived from it, out of a file of this name; null when none does.
    const Decoder* Find(std::string_view file, const Type& type) const;

private:
    std::vector<Decoder> decoders_;
};

// Sets an asset's members from a JSON object, in which other assets are named by their paths.
void FillAssetFields(Object& asset, std::string_view jsonText);

// The decoder of an asset whose file is a JSON object of its members.
template <class T>
Ref<Object> DecodeFields(const AssetFile& file) {
    const Ref<T> asset = Create<T>();
    FillAssetFields(*asset, AsText(file.bytes));
    return asset;
}

}  // namespace vantro
