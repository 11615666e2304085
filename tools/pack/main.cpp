// slime-pack: makes the packaged folder, and the content server's tree, out of content/ and the examples.
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "pack/content.h"
#include "pack/holdings.h"
#include "pack/output_folder.h"
#include "pack/package.h"

namespace {

// Gives an absolute path without a closing slash: in /work, both "out" and "out/" become
// "/work/out". The empty part adds a slash, and parent_path takes it off again. CacheOf depends on
// this, as "out/" would otherwise put ".cache" inside the folder.
std::string WholePath(const std::string& folder) {
    return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path();
}

std::string CacheOf(const std::string& folder) {
    return WholePath(folder) + ".cache";
}

// Each folder written has its own record in its own cache, so the output and the server tree do
// not share one.
void Write(const std::string& folder, const vantro::FileSet& files) {
    vantro::UpdateFolder(WholePath(folder), files, CacheOf(folder) + "/written.txt");
}

}  // namespace

int main(int argc, char** argv) try {
    std::string content;
    std::string examples;
    std::string output;
    std::string serverTree;
    CLI::App app("Makes the packaged folder. The same content gives the same bytes.");
    app.add_option("--content", content, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--examples", examples, "A folder of further content folders");
    app.add_option("--output", output, "The packaged folder; OUTPUT.cache keeps what need not be made again")
        ->required();
    app.add_option("--server-tree", serverTree, "Also writes this folder, to be copied to any static HTTP host");
    CLI11_PARSE(app, argc, argv);

    vantro::BuildCache cache(CacheOf(output) + "/results");
    const vantro::Package package = vantro::MakePackage(vantro::ReadContent(content, examples, cache), cache);
    Write(output, package.PackagedFiles());
    // Comes after the output is written, so a package that could not be written leaves no mark in
    // the lock file.
    const vantro::Holdings held = vantro::HeldByEveryPackage(WholePath(content) + "/" + vantro::holdingsLock,
                                                             package.wrapVersion, package.holdings);
    if (!serverTree.empty()) {
        // Checked before writing, so an update that needs more than the packages hold leaves the
        // server tree as it was.
        vantro::RequireHeld(package.AppFiles(), held, package.wrapVersion);
        Write(serverTree, package.ServerTree());
    }
    // Stands last, when all results have been asked for; a run that fails earlier keeps the whole
    // cache.
    cache.DropUnused();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "slime-pack: %s\n", error.what());
    return 1;
}
