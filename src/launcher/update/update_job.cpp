#include "launcher/update/update_job.h"

#include "core/util/date_time.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "launcher/download/simple_download.h"
#include "launcher/update/file_list.h"
#include "sdk/hub/plugin_manager.h"

namespace vantro {

namespace {

constexpr int notFound = 404;

// A list's side file proves that the list came whole, and so it comes first. A tree packed before there were such
// files has none, and its lists are taken as they come.
Task FetchListProof(std::string address, std::optional<SideFile>& proof) {
    SimpleDownload download(address);
    co_await WaitFor(download);
    if (download.Status() == notFound) co_return;
    if (download.IsError()) throw Error("AppUpdateAndDownload>> 更新失败:{}", address);
    proof = SideFile::Read(AsText(download.Data()));
}

}  // namespace

Task UpdateJob::FetchFileList(std::string& text, std::optional<SideFile>& proof) const {
    // "mm" is the minutes in both places. The value only has to change.
    const std::string ran = DateTime::Now().Format("yyyymmddhhmmss");
    const std::string list = FileListName(app);
    co_await FetchListProof(AddressOf(SideFileName(list), ran), proof);

    const std::string address = AddressOf(list, ran);
    LogInfo("Download...{}", address);
    SimpleDownload download(address);
    co_await WaitFor(download);
    if (download.IsError()) throw Error("AppUpdateAndDownload>> 更新失败:{}", address);
    text = AsText(download.Data());
}

void UpdateJob::SendEvent(const std::string& name) const {
    const std::map<std::string, std::string> data{{"food_id", app}, {"download_from", server.url}};
    // The content does not depend on the analytics.
    Guarded([&] { PluginManager::Instance().analyticsPlugin()->SendEvent(name, data); });
}

}  // namespace vantro
