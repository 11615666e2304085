// What goes into the packaged folder.
#pragma once

#include "pack/build_cache.h"

namespace vantro {

// Every set is keyed by paths in the packaged folder.
struct Package {
    // The configuration, the scenes and the built-in resources: no update replaces these.
    FileSet builtIn;
    // Lua bundles, asset bundles with their manifests, and loose files. An update may replace any of them.
    FileSet updatable;
    // For the first run: each of those three kinds in a zip, and "mainapp.txt", which lists them with their digests.
    FileSet firstRun;

    FileSet AllFiles() const;
};

// A file that has no place in the layout of content/ is an `Error`.
Package MakePackage(FileSet content, BuildCache& cache);

}  // namespace vantro
