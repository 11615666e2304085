#include "pack/package.h"

#include "engine/assets/package_layout.h"
#include "engine/base/error.h"
#include "pack/bundles.h"
#include "pack/file_sets.h"

namespace vantro {

FileSet Package::AllFiles() const {
    FileSet files;
    for (const FileSet* set : {&builtIn, &updatable, &firstRun}) AddFiles(files, *set);
    return files;
}

Package MakePackage(FileSet content, BuildCache& cache) {
    Package package;
    if (auto config = content.extract("config.json")) package.builtIn.insert(std::move(config));
    for (const std::string folder : {sceneFolderName, resourceFolderName}) {
        AddFiles(package.builtIn, TakeFiles(content, folder + "/"), folder + "/");
    }

    const auto addKind = [&](const std::string& zipName, const FileSet& files) {
        AddFiles(package.updatable, files);
        AddFile(package.firstRun, zipName, cache.Zip(files));
    };
    addKind("lua.zip", MakeLuaBundles(TakeFiles(content, "lua/"), cache));
    addKind("mainapp.zip", MakeAssetBundles(TakeFiles(content, "bundles/"), cache));
    addKind("mainappraw.zip", TakeFiles(content, "raw/"));
    AddFile(package.firstRun, "mainapp.txt", AsBytes(FileList(package.updatable)));

    if (!content.empty()) {
        throw Error("{} belongs in scenes/, resources/, lua/, bundles/ or raw/", content.begin()->first);
    }
    return package;
}

}  // namespace vantro
