// What a package holds that no update can bring: the textures among its built-in resources, and the icons that are
// drawn into it. Content that an update brings to a package without them shows a white slime with a flat icon.
#pragma once

#include <set>
#include <string>

#include "engine/io/zip.h"

namespace vantro {

struct Holdings {
    std::set<std::string> textures;  // As resources are found: in lower case, without the extension, "textures/pool".
    std::set<std::string> icons;     // By the names of the slimes and decorations.

    // `builtIn` as the package has it, `mainApp` the files of the main app that it is made with.
    static Holdings Of(const FileSet& builtIn, const FileSet& mainApp);
    std::string Text() const;
};

// In the packaged folder, for whoever publishes updates to it.
inline constexpr char holdingsFile[] = "holdings.json";
// In the content folder, and committed with it, as a lock file is: so every clone checks an update against every
// package made before, on whatever machine that was. The packer writes it; it is no content of the package.
inline constexpr char holdingsLock[] = "holdings.lock.json";

// Keeps, in the file `path`, what all the packages made for each version have held in common, so that an update is
// checked against the oldest of them too. Gives that for `version`, `holdings` included. The file is rewritten only
// when that changes it.
Holdings HeldByEveryPackage(const std::string& path, int version, const Holdings& holdings);

// Raises an `Error` that names each slime and decoration of `published` and what it needs that `held` lacks, unless
// its files bring that themselves.
void RequireHeld(const FileSet& published, const Holdings& held, int version);

}  // namespace vantro
