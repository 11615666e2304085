// What goes into the packaged folder and onto the content server.
#pragma once

#include <map>
#include <string>

#include "pack/build_cache.h"
#include "pack/holdings.h"

namespace vantro {

// The main app or a sub-app.
struct AppContent {
    // Lua bundles, asset bundles with their manifests, and loose files. An update may replace any of them.
    FileSet files;
    // Each of those three kinds in a zip, and "<app>.txt", which lists the files with their digests.
    FileSet zipsAndList;
};

struct Package {
    // The configuration, the scenes and the built-in resources: no update replaces these.
    FileSet builtIn;
    AppContent mainApp;
    std::map<std::string, AppContent> subApps;  // These are only on the server.
    int wrapVersion = 0;
    Holdings holdings;

    FileSet PackagedFiles() const;
    // Those of every app, which an update may bring.
    FileSet AppFiles() const;
    // For any static HTTP host: every app's files, zips, side files and list, under each version root.
    FileSet ServerTree() const;
};

// A file that has no place in the layout of content/, or that would replace one of the player's, is an `Error`. A
// configuration without a `resVersion` is given one that follows from the main app's files, so that a run unpacks them
// again whenever they have changed.
Package MakePackage(FileSet content, BuildCache& cache);

}  // namespace vantro
