// The lists that say which files to take: an app's file list from the content server, which an update follows; the
// package's manifest, which preparing the app follows; and the manifest in a folder's bundles, of what each needs.
// No path that one names may lead out of the writable folder, nor pass the ownership check where it is not the app's.
#include "core/util/players_files.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/asset_decoders.h"
#include "engine/assets/package_layout.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "fuzz/fuzz_inputs.h"
#include "launcher/update/data_folder_owners.h"
#include "launcher/update/file_list.h"
#include "launcher/update/staged_files.h"
#include "launcher/update/update_job.h"

namespace vantro::fuzz {
namespace {

void RequireInsideWritableFolder(const std::string& path) {
    std::string place;
    try {
        place = PlaceOf(path);
    } catch (const Error&) {
        return;
    }
    const std::string& folder = Service<Folders>().writable;
    Require(place.starts_with(folder + "/") && LandsInside(folder, path), "{} leaves the writable folder", path);
}

// A list that the ownership check lets an app write holds nothing of the player's, and a sub-app's nothing outside
// its own places.
void RequireOwnedAsChecked(const std::vector<ListedFile>& files) {
    const DataFolderOwners owners;
    for (const std::string app : {"mainapp", "zoo"}) {
        try {
            owners.RequireMayList(app, files);
        } catch (const Error&) {
            continue;
        }
        for (const ListedFile& file : files) {
            const std::string plain = PlainPath(file.path);
            Require(!IsPlayersPath(plain), "{} may list {}, which is the player's", app, file.path);
            Require(app == "mainapp" || MayHold(app, plain), "{} may list {}, outside its folders", app, file.path);
        }
    }
}

void ReadFileList(ByteView bytes) {
    const UpdateJob job{"mainapp", {"https://content.example/", "/", ""}, "android/production/12/"};
    const std::vector<ListedFile> files = ParseFileList(TextOfFile(bytes));
    for (const ListedFile& file : files) {
        RequireInsideWritableFolder(file.path);
        job.AddressOf(file.path, file.digest);
    }
    RequireOwnedAsChecked(files);
}

void ReadPrepareManifest(std::string_view text) {
    for (const std::string& path : PathsToCopy(text, "")) {
        if (!path.empty()) RequireInsideWritableFolder(path);
    }
}

void ReadBundleManifest(ByteView bytes) {
    Ref<Object> manifest;
    try {
        manifest = DecodeFields<AssetBundleManifest>(
            {std::string(manifestAssetName) + manifestExtension, Bytes(bytes.begin(), bytes.end())});
    } catch (const Error&) {
        return;
    }
    const auto& read = static_cast<const AssetBundleManifest&>(*manifest);
    for (const auto& [bundle, needs] : read.dependencies) {
        for (const std::string& need : needs) read.GetAllDependencies(need);
    }
}

}  // namespace

void manifests(ByteView bytes) {
    const World world;
    const auto [reader, rest] = Choose(bytes, 3);
    if (reader == 0) ReadFileList(rest);
    if (reader == 1) ReadPrepareManifest(AsText(rest));
    if (reader == 2) ReadBundleManifest(rest);
}

}  // namespace vantro::fuzz
