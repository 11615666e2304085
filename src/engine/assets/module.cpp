/*
 * Registers the asset classes, makes `AssetLibrary` the `SceneLibrary` and adds the decoders for
 * texts, templates and manifests. Stores find no file for a class until its decoder is in the
 * table, so this has to run before assets of these classes are loaded.
 */
#include "engine/assets/module.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/package_layout.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/io/url_request.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene_file.h"

namespace vantro {
namespace {

Ref<Object> DecodeText(const AssetFile& file) {
    return Create<TextAsset>(file.bytes);
}

Ref<Object> DecodeTemplate(const AssetFile& file) {
    return &ReadTemplateFile(AsText(file.bytes));
}

}  // namespace

void RegisterAssets(Registry& registry) {
    registry.Add<Resources, TextAsset, AssetBundle, AssetBundleManifest, UrlRequest>();
    Engine::Current().Provide<SceneLibrary, AssetLibrary>();

    AssetDecoders& decoders = Service<AssetDecoders>();
    // A .json file loads as plain text here; only the manifest's extension leads to a decoder that
    // fills members from JSON.
    decoders.Add<TextAsset>({".txt", ".bytes", ".json", ".xml", ".csv", ".plist"}, &DecodeText);
    decoders.Add<GameObject>({".template"}, &DecodeTemplate);
    decoders.Add<AssetBundleManifest>({manifestExtension}, &DecodeFields<AssetBundleManifest>);
}

}  // namespace vantro
