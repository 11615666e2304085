// The content updater, on the object "[AppUpdateAndDownloader]" for the whole run. It starts and cancels the jobs and
// reports how they end; the work is done by the other classes of this folder.
//
// `UpdateGame` and `DownloadSonApp` end whatever runs, without a callback. A version of 0 or less is the
// configuration's `wrapVersion`. When no server answers, `OnFail` is all that either reports.
#pragma once

#include <functional>
#include <string>

#include "engine/io/file_error.h"
#include "engine/scene/component.h"
#include "launcher/update/object_download.h"
#include "launcher/update/zip_worker.h"

namespace vantro {

class AppUpdateAndDownloader : public Component, public UpdateCallbacks {
public:
    using Callback = std::function<void()>;

    static void Describe(Description<AppUpdateAndDownloader>& type);

    static AppUpdateAndDownloader& Instance();
    static bool IsInited();

    bool allowMultiThreadDownload = false;  // Scripts set it; nothing reads it.

    // Unpacks the package if it is new: `OnComplete`, or `OnFail`.
    void InitGame();
    // What the disk said when the last job or unpacking failed, for the player to be told: a full disk, or a folder
    // that cannot be written. Scripts read it as `writeProblem` after `OnFail`.
    WriteProblem LastWriteProblem() const { return writeProblem_; }
    // `OnNoUpdate`, `OnComplete`, or `OnFail` followed by `OnComplete`. A sub-app with many changes is installed anew,
    // and reports as an update does.
    void UpdateGame(const std::string& app, int version);
    // `OnComplete`, or `OnFail`.
    void DownloadSonApp(const std::string& sonAppName, int version);
    // One object below the version root, from the server and the version of the last job, beside whatever else runs.
    // A zip is left at `localUrl` + "_", unless the one at `localUrl` is current.
    void DownloadAFile(const std::string& app, const std::string& fileUrl, const std::string& localUrl,
                       std::function<void(float)> onProgress = {}, Callback onComplete = {}, Callback onFail = {},
                       bool isZip = false);

    void CancelDownload();
    void ClearCallbacks() { static_cast<UpdateCallbacks&>(*this) = {}; }

protected:
    void Awake() override;

private:
    void BeginJob(int version);
    UpdateJob JobFor(const std::string& app) const;
    std::function<void(float)> ProgressReporter();

    Task Connect(std::string app);
    Task RunUnpacking();
    Task RunUpdate(std::string app);
    void StartInstall(const std::string& app, int version, bool endsAnUpdate);
    void ReportFailure(const std::string& app, const std::exception& error);

    Task RunInstall(std::string app, bool endsAnUpdate);
    Task RunDownload(UpdateJob job, ObjectDownload download, Callback onComplete, Callback onFail);

    ContentServer server_;
    ObjectDownloader downloader_;
    ZipWorker worker_;
    TaskHandle unpacking_;
    int currentVersion_ = 1;
    WriteProblem writeProblem_ = WriteProblem::Other;
};

void Describe(Description<WriteProblem>& type);

}  // namespace vantro
