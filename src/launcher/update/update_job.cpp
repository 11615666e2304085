#include "launcher/update/update_job.h"

#include "core/util/date_time.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "launcher/download/simple_download.h"
#include "launcher/update/file_list.h"
#include "sdk/hub/plugin_manager.h"

namespace vantro {

Task UpdateJob::FetchFileList(std::string& text) const {
    // "mm" is the minutes in both places. The value only has to change.
    const std::string address = AddressOf(FileListName(app), DateTime::Now().Format("yyyymmddhhmmss"));
    LogInfo("Download...{}", address);
    SimpleDownload download(address);
    co_await WaitFor(download);
    if (download.IsError()) throw Error("AppUpdateAndDownload>> 更新失败:{}", address);
    text = TextOfFile(download.Data());
}

void UpdateJob::SendEvent(const std::string& name) const {
    const std::map<std::string, std::string> data{{"food_id", app}, {"download_from", server.url}};
    // The content does not depend on the analytics.
    Guarded([&] { PluginManager::Instance().analyticsPlugin()->SendEvent(name, data); });
}

}  // namespace vantro
