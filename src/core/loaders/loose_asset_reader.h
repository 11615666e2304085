// Finds and decodes one loose asset. It knows nothing of caches, slots and callbacks.
#pragma once

#include <string>

#include "core/loaders/loose_asset.h"
#include "core/loaders/loose_file.h"

namespace vantro {

struct LooseAssetReader {
    std::string searchPath;
    bool priorityLoadEncrypted = false;
    bool debug = false;

    // Fills in the asset's results, or raises an `Error`.
    Task Read(LooseAsset& asset) const;

    // What comes before the asset's URL. A copy in the writable folder wins, whatever the asset's location.
    std::string BaseUrl(const LooseAsset& asset) const;
    LooseFile FileAt(std::string url) const;

private:
    Task ReadFromFolder(LooseAsset& asset) const;
    Task ReadAtlasImage(LooseAsset& asset, std::string xml) const;
};

}  // namespace vantro
