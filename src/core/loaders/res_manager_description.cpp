/*
 * Makes the manager known to scripts: its folders, settings, loads and disposal. Describe adds the
 * static members and fields itself and leaves the adapted and the overloaded methods to two
 * helpers. Scripts call by the names and argument order given here, so a change reaches them even
 * where the C++ side stays the same.
 */
#include "core/loaders/base_urls.h"
#include "core/loaders/res_manager.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

// Scripts also pass a switch for iOS and a mesh type, which make no difference here.
void DescribeDirectLoads(Description<ResManager>& type) {
    // The lambda takes the arguments in the scripts' order and drops the iOS switch, so that
    // readOnly, which follows it, still gets its own value.
    type.Method("LoadTexture2DFromStreamingAsset",
                [](ResManager& self, const std::string& url, std::function<void(Texture2D&)> onLoaded,
                   bool /*isAsyncInIOS*/, bool readOnly, ResManager::UrlCallback onLoadFailed, bool useSearchPath) {
                    self.LoadTexture2DFromStreamingAsset(url, onLoaded, readOnly, onLoadFailed, useSearchPath);
                });
    type.Method("LoadSpriteFromStreamingAsset",
                [](ResManager& self, const std::string& url, std::function<void(Sprite&)> onLoaded, Vector2 pivot,
                   bool /*isAsyncInIOS*/, ResManager::UrlCallback onLoadFailed, bool useSearchPath, SpriteMeshType) {
                    self.LoadSpriteFromStreamingAsset(url, onLoaded, pivot, onLoadFailed, useSearchPath);
                });
}

void DescribeDisposal(Description<ResManager>& type) {
    // The four share one name for scripts. Overload picks the C++ function by its parameter types,
    // since the bare name of the method would be ambiguous.
    type.Method("DisposeAsset", Overload<void(LooseAsset&)>(&ResManager::DisposeAsset));
    type.Method("DisposeAsset", Overload<void(const std::string&, AssetPath)>(&ResManager::DisposeAsset));
    type.Method("DisposeAsset", Overload<void(const Texture2D*)>(&ResManager::DisposeAsset));
    type.Method("DisposeAsset", Overload<void(const Sprite*)>(&ResManager::DisposeAsset));
    type.Method("DisposeAll", &ResManager::DisposeAll);
    type.Method("RemoveAssetDontDispose", &ResManager::RemoveAssetDontDispose);
    type.Method("RemoveFailedAsset", &ResManager::RemoveFailedAsset);
    type.Method("ClearFailedAssets", &ResManager::ClearFailedAssets);
}

}  // namespace

void ResManager::Describe(Description<ResManager>& type) {
    type.Name("ResManager").Base<Component>();
    type.StaticProperty("Instance", &Instance);
    // Instance goes through GetOrCreate and may create the manager; this asks only for the current
    // one.
    type.StaticMethod("IsInited", &IsInited);
    type.StaticProperty("streamingAssetPath", &StreamingAssetPath);
    type.StaticProperty("persistentDataPath", &PersistentDataPath);
    type.StaticProperty("temporaryCachePath", &TemporaryCachePath);
    // Reverses as DecodeTexture does for a disguised image: 1, 2, 3 becomes 3, 2, 1, and a second
    // call restores it.
    type.StaticMethod("ReverseBytes", [](const Bytes& bytes) { return Bytes(bytes.rbegin(), bytes.rend()); });

    type.Field("searchPath", &ResManager::searchPath);
    type.Field("disposeAssetsOnSceneLoad", &ResManager::disposeAssetsOnSceneLoad);
    type.Field("priorityLoadEncrypted", &ResManager::priorityLoadEncrypted);
    type.Field("maxLoadingCount", &ResManager::maxLoadingCount);
    type.Field("debug", &ResManager::debug);

    type.Method("LoadAsset", &ResManager::LoadAsset);
    type.Method("LoadGroup", &ResManager::LoadGroup);
    type.Method("GetAsset", &ResManager::GetAsset);
    DescribeDirectLoads(type);
    DescribeDisposal(type);
}

}  // namespace vantro
