/*
 * Indexes a set of files by lower-case name, decodes them when asked and keeps the results. A load
 * goes from `FindFile`, which settles the name and class, to `LoadFile`, which looks among the
 * kept assets, and to `Decode` only when there is none. Decoders may load further assets and so
 * enter the same store again, which `decoding_` keeps from going round in circles. The indices and
 * pointers into `files_` hold because the list is not changed after the constructor.
 */
#include "engine/assets/asset_store.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/asset_library.h"
#include "engine/base/encoding.h"
#include "engine/scene/game_object.h"

namespace vantro {

namespace fs = std::filesystem;

AssetStore::AssetStore(std::vector<std::string> files, Reader read, Lookup lookup)
    : files_(std::move(files)), read_(std::move(read)) {
    // Must come before the indexing, which records positions in this list. Equal keys in a
    // multimap keep their order of insertion, so namesakes are tried in the order of their paths.
    std::ranges::sort(files_);
    const auto index = [this](fs::path name, size_t file) {
        filesByName_.emplace(ToLowerAscii(name.native()), file);
        // "UI/Star.png" is entered as "ui/star.png" and "ui/star", and in the second round as
        // "star.png" and "star".
        filesByName_.emplace(ToLowerAscii(name.replace_extension().native()), file);
    };
    // Whole paths go in first, so that they win over a namesake in another folder.
    for (size_t i = 0; i < files_.size(); ++i) index(files_[i], i);
    if (lookup == Lookup::ByPath) return;
    for (size_t i = 0; i < files_.size(); ++i) index(fs::path(files_[i]).filename(), i);
}

const std::string* AssetStore::FindFile(std::string_view name, const Type& type) const {
    const auto [first, last] = filesByName_.equal_range(ToLowerAscii(name));
    for (auto entry = first; entry != last; ++entry) {
        // "Star.png" and "Star.txt" share the key "star"; a request for a `TextAsset` passes over
        // the image.
        if (Service<AssetDecoders>().Find(files_[entry->second], type)) return &files_[entry->second];
    }
    return nullptr;
}

Ref<Object> AssetStore::Load(std::string_view name, const Type& type) {
    const std::string* file = FindFile(name, type);
    return file ? LoadFile(*file, type) : nullptr;
}

std::vector<Ref<Object>> AssetStore::LoadAll(std::string_view name, const Type& type) {
    const std::string* named = FindFile(name, type);
    // The added slash keeps "ui" from matching "uiold/a.txt". An empty name stays empty, is a
    // prefix of every path and so gives the whole store.
    const std::string folder = ToLowerAscii(name) + (name.empty() || name.ends_with('/') ? "" : "/");
    std::vector<Ref<Object>> assets;
    for (const std::string& file : files_) {
        if (&file != named && !ToLowerAscii(file).starts_with(folder)) continue;
        if (Ref<Object> asset = LoadFile(file, type)) assets.push_back(std::move(asset));
    }
    return assets;
}

Ref<Object> AssetStore::LoadFile(const std::string& file, const Type& type) {
    const AssetDecoders::Decoder* decoder = Service<AssetDecoders>().Find(file, type);
    if (!decoder) return nullptr;
    // The key has the decoder's class, not the one asked for, so requests for a base and for the
    // class itself share one asset.
    const Key key{file, decoder->type};
    // A kept handle may be empty once its asset was destroyed; the file is then decoded again.
    if (const auto found = loaded_.find(key); found != loaded_.end() && found->second) return found->second;
    try {
        // The right side is evaluated first, so a decoder that throws leaves no entry behind.
        return loaded_[key] = Decode(key, decoder->decode);
    } catch (const std::exception& error) {
        throw Error("{}: {}", file, error.what());
    }
}

Ref<Object> AssetStore::Decode(const Key& key, AssetDecoders::Decode decode) {
    // An asset is kept only after it is decoded, so if A needs B and B needs A, the second request
    // for A gets here again. Without this test it would recurse without end.
    if (std::ranges::count(decoding_, key) > 0) throw Error("the asset names itself");
    decoding_.push_back(key);
    // Runs on exceptions too, so a failed file can be tried again.
    const ScopeGuard finish([this] { decoding_.pop_back(); });
    const AssetLibrary::Neighbours neighbours = AssetLibrary::LookFirstIn(*this);

    Ref<Object> asset = decode({key.first, read_(key.first), this});
    if (!asset) throw Error("this is no {}", key.second->ShortName());
    if (asset->Name().empty()) asset->SetName(fs::path(key.first).stem());
    return asset;
}

void AssetStore::Unload(Object& asset) {
    LetGoOf([&](const Object& loaded) { return &loaded == &asset; });
}

void AssetStore::UnloadUnused() {
    // The one handle counted is the store's own.
    LetGoOf([](const Object& loaded) { return loaded.UseCount() == 1; });
}

void AssetStore::LetGoOf(const std::function<bool(const Object&)>& isUnwanted) {
    std::erase_if(loaded_, [&](const auto& entry) {
        Object* asset = entry.second;
        if (asset && !isUnwanted(*asset)) return false;
        // Any other asset goes with its last handle.
        Destroy(dynamic_cast<GameObject*>(asset));
        return true;
    });
}

void AssetStore::DestroyAll() {
    // The map is emptied before the first asset is destroyed, so code that runs during destruction
    // finds an empty store and cannot disturb this loop.
    for (const auto& [key, asset] : std::exchange(loaded_, {})) DestroyImmediate(asset);
}

}  // namespace vantro
