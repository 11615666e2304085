// The names on which the packer and the loaders agree.
#pragma once

namespace vantro {

// In the packaged folder.
inline constexpr char resourceFolderName[] = "resources";
inline constexpr char sceneFolderName[] = "scenes";
inline constexpr char sceneExtension[] = ".json";
// Beside the scenes: the names of the first ones in build order, one a line.
inline constexpr char sceneOrderFile[] = "order.txt";

inline constexpr char bundleExtension[] = ".vantro3d";
// The entry of a bundle that holds its path in the packaged folder, by which two copies of it are recognised.
inline constexpr char bundleNameEntry[] = ".name";
// Stands between a bundle's file name and an asset of it: "comm:Star".
inline constexpr char bundleAssetSeparator = ':';

// A folder's manifest bundle is named after the folder, and holds one asset.
inline constexpr char rootManifestBundle[] = "StreamingAssets";
inline constexpr char manifestAssetName[] = "AssetBundleManifest";
inline constexpr char manifestExtension[] = ".manifest";

}  // namespace vantro
