#include "launcher/update/packaged_content.h"

#include "core/loaders/base_urls.h"
#include "core/lua/app_const.h"
#include "core/util/util_files.h"
#include "engine/assets/url_wait.h"
#include "engine/base/log.h"
#include "engine/base/profile.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "launcher/update/content_server.h"
#include "launcher/update/file_list.h"
#include "launcher/update/staged_files.h"

namespace vantro {
namespace {

constexpr char unpackedVersionKey[] = "MiniVersion";
constexpr const char* packagedZips[] = {"lua.zip", "mainapp.zip", "mainappraw.zip"};
constexpr float secondsAfterUnpacking = 0.1f;

void ApplyConfig(const std::string& text) {
    AppConst& constants = Service<AppConst>();
    constants.SetConfig(text);
    constants.config->Print();

    const auto packaged = FromJsonText<BuiltInServers>(text);
    BuiltInServers& servers = Service<BuiltInServers>();
    if (servers.objectStore.empty()) servers.objectStore = packaged.objectStore;
    if (servers.contentServer.empty()) servers.contentServer = packaged.contentServer;
}

// With a frame between the steps, so that the screen is drawn meanwhile.
Task StageZip(std::string name, StagedFiles& staged) {
    const std::string copy = PlaceOf(name);
    const std::string source = StreamingAssetPath() + name;
    co_await CopyFile(source, copy);
    co_await EndOfFrame();
    staged.Extract(copy);
    co_await EndOfFrame();
    DeleteFile(copy);
    LogInfo("unzip>>>{}  path= {} <==> {}", name, copy, Service<Folders>().writable);
    co_await EndOfFrame();
}

}  // namespace

Task ReadPackagedConfig() {
    UrlRequest request(StreamingAssetPath() + "config.json");
    co_await WaitFor(request);
    try {
        if (!request.Failed()) ApplyConfig(request.Text());
    } catch (const Error& error) {
        LogError("config.json: {}", error.what());
    }
}

bool IsPackageUnpacked() {
    FinishCutShortMoves();
    const bool exists = HasWritableCopy(FileListName(AppConst::appName));
    const int packaged = Service<AppConst>().config->resVersion;
    const int unpacked = Service<Preferences>().GetInt(unpackedVersionKey);
    LogInfo("fileExists==>{}resVersion version==>{}saved version==>{}", TrueOrFalse(exists), packaged, unpacked);
    return exists && packaged == unpacked;
}

Task UnpackPackagedContent() {
    const std::string listName = FileListName(AppConst::appName);
    UrlRequest list(StreamingAssetPath() + listName);
    co_await WaitFor(list);
    if (list.Failed()) {
        LogInfo("break 2");
        throw Error(list.ErrorText());
    }

    LogInfo("Start OnExtractResource");
    StagedFiles staged;
    for (const std::string name : packagedZips) co_await StageZip(name, staged);
    staged.Write(listName, list.Data());
    staged.Commit();
    Service<Preferences>().SetInt(unpackedVersionKey, Service<AppConst>().config->resVersion);
    co_await WaitRealSeconds(secondsAfterUnpacking);
}

Task CopyFile(std::string srcFile, std::string desFile) {
    LogInfo("CopyFile: {}", srcFile);
    if (Service<Profile>().platform == Platform::Android) {
        UrlRequest source(srcFile);
        co_await WaitFor(source);
        if (source.Failed()) throw Error(source.ErrorText());
        WriteFile(desFile, source.Data());
        co_await NextFrame();
    } else {
        WriteFile(desFile, ReadFile(srcFile));
    }
    co_await EndOfFrame();
}

}  // namespace vantro
