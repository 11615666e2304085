// A set of files, and the assets decoded from them so far: what the built-in resources and a bundle have in common.
//
// An asset is asked for by its file's path, with or without the extension, in any case. Only listed files can be found,
// so no name leads anywhere else. The same asset is given each time, until it is unloaded or destroyed. A file that
// cannot be decoded raises an `Error` that names it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_decoders.h"

namespace vantro {

class AssetStore {
public:
    using Reader = std::function<Bytes(const std::string& file)>;
    enum class Lookup { ByPath, ByPathOrFileName };

    AssetStore(std::vector<std::string> files, Reader read, Lookup lookup);

    const std::vector<std::string>& Files() const { return files_; }
    Bytes Read(const std::string& file) const { return read_(file); }
    // The file that would give a `type` for this name; null when none would.
    const std::string* FindFile(std::string_view name, const Type& type) const;

    // Null when there is none.
    Ref<Object> Load(std::string_view name, const Type& type);
    // Those of the file of this name and of all files below the folder of this name, ordered by path.
    std::vector<Ref<Object>> LoadAll(std::string_view name, const Type& type);

    // Lets go of the asset, if it came from here.
    void Unload(Object& asset);
    // Lets go of the assets to which nobody else has a handle.
    void UnloadUnused();
    void DestroyAll();

private:
    using Key = std::pair<std::string, const Type*>;

    Ref<Object> LoadFile(const std::string& file, const Type& type);
    Ref<Object> Decode(const Key& key, AssetDecoders::Decode decode);
    void LetGoOf(const std::function<bool(const Object&)>& isUnwanted);

    std::vector<std::string> files_;
    std::multimap<std::string, size_t, std::less<>> filesByName_;
    Reader read_;
    std::map<Key, Ref<Object>> loaded_;
    std::vector<Key> decoding_;
};

}  // namespace vantro
