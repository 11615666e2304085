// Turns folders of content into bundles. The results are keyed by their paths in the packaged folder.
#pragma once

#include "pack/build_cache.h"

namespace vantro {

// One bundle for each folder of scripts: "Game/Panels/Home.lua" is "Home.lua.bytes" in "lua/lua_game_panels.vantro3d".
FileSet MakeLuaBundles(const FileSet& scripts, BuildCache& cache);

// "glimvat/icons/**" becomes "glimvat/icons.vantro3d", and the folder gets the manifest bundle "glimvat/glimvat". A
// bundle depends on those of its folder whose assets its JSON files name ("icons:Star").
FileSet MakeAssetBundles(FileSet sources, BuildCache& cache);

}  // namespace vantro
