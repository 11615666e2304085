/*
 * Sorts the content tree into built-in files, the main app and sub-apps, then lays these out for
 * the packaged folder and the server. MakePackage passes one file set along, and each step takes
 * its own files out of it, so whatever is left at the end has no valid place. MakeApp builds any
 * app, and MakeSubApp adds the stricter rules for sub-apps. The Package methods only combine the
 * finished sets.
 */
#include "pack/package.h"

#include <nlohmann/json.hpp>

#include "engine/assets/package_layout.h"
#include "engine/base/digest.h"
#include "engine/base/encoding.h"
#include "engine/base/error.h"
#include "engine/io/json.h"
#include "pack/bundles.h"
#include "pack/file_sets.h"

namespace vantro {
namespace {

constexpr char mainAppName[] = "mainapp";
constexpr char configName[] = "config.json";
constexpr const char* channels[] = {"android/production", "android/test", "ios/production", "ios/test"};

// Takes lua/, bundles/ and raw/ out of `sources`.
AppContent MakeApp(const std::string& name, const std::string& luaZipName, FileSet& sources, BuildCache& cache) {
    AppContent app;
    // Each kind is stored twice: loose in `files`, and as one zip in `zipsAndList`.
    const auto addKind = [&](const std::string& zipName, const FileSet& files) {
        AddFiles(app.files, files);
        AddFile(app.zipsAndList, zipName, cache.Zip(files));
    };
    addKind(luaZipName, MakeLuaBundles(TakeFiles(sources, "lua/"), cache));
    // The main app gets lua.zip, mainapp.zip, mainappraw.zip and mainapp.txt; a sub-app "foo" gets
    // foolua.zip, foo.zip, fooraw.zip and foo.txt.
    addKind(name + ".zip", MakeAssetBundles(TakeFiles(sources, "bundles/"), cache));
    addKind(name + "raw.zip", TakeFiles(sources, "raw/"));
    // Comes last, as the list must cover all three kinds.
    AddFile(app.zipsAndList, name + ".txt", AsBytes(FileList(app.files)));
    return app;
}

AppContent MakeSubApp(const std::string& name, FileSet sources, BuildCache& cache) {
    if (name != ToLowerAscii(name)) throw Error("apps/{} must be named in lower case", name);
    AppContent app = MakeApp(name, name + "lua.zip", sources, cache);
    if (!sources.empty()) throw Error("apps/{}/{} belongs in lua/, bundles/ or raw/", name, sources.begin()->first);
    if (!app.files.contains(name + "/" + name)) {
        throw Error("apps/{0} needs a bundle in bundles/{0}/: without that folder it never counts as installed", name);
    }
    return app;
}

// Versions are only ever compared for being equal, so part of a digest serves.
int VersionOf(const AppContent& app) {
    // Seven digits reach at most 268435455, which an int of 32 bits holds; eight could reach
    // 4294967295, on which std::stoi throws.
    constexpr int hexDigits = 7;  // As many as always fit.
    return std::stoi(Md5Hex(AsBytes(FileList(app.files))).substr(0, hexDigits), nullptr, 16);
}

void AddConfig(Package& package, ByteView source) try {
    Json config = ParseJson(AsText(source));
    // Needs the finished main app, as the number is derived from its file list. A `resVersion`
    // already in the source is kept.
    if (!config.contains("resVersion")) config["resVersion"] = VersionOf(package.mainApp);
    package.wrapVersion = config.value("wrapVersion", 0);
    AddFile(package.builtIn, configName, AsBytes(FormatJson(config, true) + "\n"));
} catch (const std::exception& error) {
    throw Error("{}: {}", configName, error.what());
}

void Publish(FileSet& root, const AppContent& app) {
    AddFiles(root, app.files);
    AddFiles(root, app.zipsAndList);
    // Beside each zip and the list, its digest and size: the app takes neither unless it came whole.
    for (const auto& [name, bytes] : app.zipsAndList) {
        // A zip foo.zip of 1024 bytes gets foo.zip.txt, holding its MD5 in hex and then "|1024";
        // the list foo.txt gets foo.txt.txt.
        AddFile(root, name + ".txt", AsBytes(fmt::format("{}|{}", Md5Hex(bytes), bytes.size())));
    }
}

}  // namespace

FileSet Package::PackagedFiles() const {
    FileSet files;
    for (const FileSet* set : {&builtIn, &mainApp.files, &mainApp.zipsAndList}) AddFiles(files, *set);
    AddFile(files, holdingsFile, AsBytes(holdings.Text()));
    return files;
}

FileSet Package::AppFiles() const {
    FileSet files = mainApp.files;
    for (const auto& [name, app] : subApps) AddFiles(files, app.files);
    return files;
}

FileSet Package::ServerTree() const {
    FileSet root;
    Publish(root, mainApp);
    for (const auto& [name, app] : subApps) Publish(root, app);

    FileSet tree;
    // Every channel gets the same files: with `wrapVersion` 3, lua.zip lands at
    // android/production/3/lua.zip and likewise under the other three.
    for (const char* channel : channels) AddFiles(tree, root, fmt::format("{}/{}/", channel, wrapVersion));
    return tree;
}

Package MakePackage(FileSet content, BuildCache& cache) {
    Package package;
    // The last argument of AddFiles puts the folder back in front of each name, so these files
    // keep their place in the package.
    for (const std::string folder : {sceneFolderName, resourceFolderName}) {
        AddFiles(package.builtIn, TakeFiles(content, folder + "/"), folder + "/");
    }
    package.mainApp = MakeApp(mainAppName, "lua.zip", content, cache);
    for (auto& [name, sources] : SplitByFolder(TakeFiles(content, "apps/"), "apps/")) {
        package.subApps[name] = MakeSubApp(name, std::move(sources), cache);
    }
    // Extracting also removes the configuration from `content`, which the check for leftovers
    // below relies on. This runs after the main app is made, for its version, and before the
    // holdings, which cover `builtIn` with the configuration in it. Without a configuration
    // `wrapVersion` stays 0.
    if (const auto config = content.extract(configName)) AddConfig(package, config.mapped());
    package.holdings = Holdings::Of(package.builtIn, package.mainApp.files);

    if (!content.empty()) {
        throw Error("{} belongs in scenes/, resources/, lua/, bundles/, raw/ or apps/", content.begin()->first);
    }
    return package;
}

}  // namespace vantro
