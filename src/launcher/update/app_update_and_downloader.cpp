/*
 * Runs content jobs as tasks of one component and turns their results into callbacks. `UpdateGame`
 * and `DownloadSonApp` pass through `BeginJob`, which stops the running tasks before it sets the
 * version. With update mode on, their task then awaits `Connect`, which picks the server, and only
 * afterwards builds its job with `JobFor`. Unpacking and `DownloadAFile` skip these steps; the
 * latter uses the server and version that are set at the time. Failures are caught inside the
 * tasks, logged and reported.
 */
#include "launcher/update/app_update_and_downloader.h"

#include "core/lua/app_const.h"
#include "engine/base/log.h"
#include "engine/scene/singleton.h"
#include "launcher/download/download_single_files.h"
#include "launcher/update/data_folder_owners.h"
#include "launcher/update/incremental_update.h"
#include "launcher/update/installed_apps.h"
#include "launcher/update/packaged_content.h"
#include "launcher/update/sub_app_install.h"

namespace vantro {
namespace {

// With more changes than this, a sub-app's three zips come sooner than its files one by one.
constexpr size_t mostSingleFiles = 30;

}  // namespace

void AppUpdateAndDownloader::Describe(Description<AppUpdateAndDownloader>& type) {
    using Self = AppUpdateAndDownloader;
    type.Name("AppUpdateAndDownloader").Base<Component>();
    type.StaticProperty("Instance", &Instance);
    type.StaticMethod("IsInited", &IsInited);
    type.Field("OnProgress", &Self::OnProgress).Transient();
    type.Field("OnComplete", &Self::OnComplete).Transient();
    type.Field("OnFail", &Self::OnFail).Transient();
    type.Field("OnNoUpdate", &Self::OnNoUpdate).Transient();
    type.Field("allowMultiThreadDownload", &Self::allowMultiThreadDownload);
    type.Method("InitGame", &Self::InitGame);
    type.Method("UpdateGame", &Self::UpdateGame);
    type.Method("DownloadSonApp", &Self::DownloadSonApp);
    // The four values stand for `onProgress`, `onComplete`, `onFail` and `isZip`, and have to be
    // kept in step with the defaults in the header.
    type.Method("DownloadAFile", &Self::DownloadAFile).Defaults(Value(), Value(), Value(), false);
    type.Method("CancelDownload", &Self::CancelDownload);
    // A free function needs no instance, so the lambda takes one and ignores it; scripts can then
    // call this like the other methods.
    type.Method("IsAppIsInstalled", [](Self&, const std::string& app) { return IsAppIsInstalled(app); });
    type.Method("DeleteApp", [](Self&, const std::string& app) { DeleteApp(app); });
    type.Property("writeProblem", &Self::LastWriteProblem);
}

void Describe(Description<WriteProblem>& type) {
    type.Name("WriteProblem")
        .Enumerators({{"Other", WriteProblem::Other},
                      {"NoRoom", WriteProblem::NoRoom},
                      {"CannotWrite", WriteProblem::CannotWrite}});
}

AppUpdateAndDownloader& AppUpdateAndDownloader::Instance() {
    return Singleton<AppUpdateAndDownloader>::GetOrCreate();
}

// Only looks, whereas `Instance` makes the object when there is none.
bool AppUpdateAndDownloader::IsInited() {
    return Singleton<AppUpdateAndDownloader>::Current() != nullptr;
}

void AppUpdateAndDownloader::Awake() {
    Singleton<AppUpdateAndDownloader>::Claim(*this, "[AppUpdateAndDownloader]");
}

// A second call during unpacking changes nothing. A job that begins meanwhile stops the unpacking
// along with the other tasks, and a later call starts it again.
void AppUpdateAndDownloader::InitGame() {
    if (!unpacking_.IsRunning()) unpacking_ = StartTask(RunUnpacking());
}

void AppUpdateAndDownloader::UpdateGame(const std::string& app, int version) {
    LogError("UpdateGame:{}", Service<AppConst>().config->wrapVersion);
    BeginJob(version);
    LogError("_currentVersion:{}", currentVersion_);
    StartTask(RunUpdate(app));
}

void AppUpdateAndDownloader::DownloadSonApp(const std::string& sonAppName, int version) {
    StartInstall(sonAppName, version, false);
}

// `endsAnUpdate` says that the install took over from `RunUpdate`, so that even its failure is
// followed by `OnComplete`.
void AppUpdateAndDownloader::StartInstall(const std::string& app, int version, bool endsAnUpdate) {
    BeginJob(version);
    StartTask(RunInstall(app, endsAnUpdate));
}

void AppUpdateAndDownloader::ReportFailure(const std::string& app, const std::exception& error) {
    LogError(error.what());
    // Set before the callback, because scripts read it from there.
    writeProblem_ = WriteProblemOf(error);
    Report(OnFail, app);
}

void AppUpdateAndDownloader::DownloadAFile(const std::string& app, const std::string& fileUrl,
                                           const std::string& localUrl, std::function<void(float)> onProgress,
                                           Callback onComplete, Callback onFail, bool isZip) {
    // A `fileUrl` without a folder, such as "a.zip", is dropped and none of the callbacks runs.
    if (fileUrl.find('/') == std::string::npos) return;
    const auto report = [onProgress = std::move(onProgress)](float progress) { Report(onProgress, progress); };
    // Without `BeginJob`, so the running tasks go on and `writeProblem_` is left alone.
    StartTask(RunDownload(JobFor(app), {fileUrl, localUrl, report, isZip, true}, onComplete, onFail));
}

// Each task owns its requests and its temporaries, so stopping it is all the clean-up that it needs.
void AppUpdateAndDownloader::CancelDownload() {
    StopAllTasks();
    if (!DownloadSingleFiles::IsInited()) return;
    DownloadSingleFiles& queue = DownloadSingleFiles::Instance();
    queue.DisposeAll();
    Destroy(&queue.GetGameObject());
}

// The old tasks are stopped first, so none of them sees the version change under it. The callbacks
// are kept: the new job reports to the same ones.
void AppUpdateAndDownloader::BeginJob(int version) {
    CancelDownload();
    writeProblem_ = WriteProblem::Other;
    currentVersion_ = version > 0 ? version : Service<AppConst>().config->wrapVersion;
}

UpdateJob AppUpdateAndDownloader::JobFor(const std::string& app) const {
    return {app, server_.Chosen(), GetResRootPath(currentVersion_)};
}

std::function<void(float)> AppUpdateAndDownloader::ProgressReporter() {
    // The reporter may outlive the component, and then does nothing. It looks up `OnProgress` at
    // each call, so a callback that is set in the middle of a job takes effect.
    return [self = Ref(this)](float progress) {
        if (self) Report(self->OnProgress, progress);
    };
}

// When this fails, the job that awaits it goes no further.
Task AppUpdateAndDownloader::Connect(std::string app) {
    // Stopping a task does not stop what it gave to the worker. Without this wait, the clean-up
    // below could remove files that a cancelled job is still writing.
    co_await worker_.WaitUntilIdle();
    try {
        RequireAppName(app);
        // Comes before `DataFolderOwners` is made, since that reads the record and the lists from
        // the disk as they are at that moment.
        FinishCutShortMoves();
        // An install that was cut short or cancelled must not be in the way of this job. The main app's zips are the
        // package's, which its unpacking takes care of. A sub-app whose folders would be another's does not even try.
        if (app != AppConst::appName) {
            DataFolderOwners().RequireSubAppName(app);
            RemoveLeftoversOfInstall(app);
        }
        co_await server_.CheckURL(app, currentVersion_);
    } catch (const std::exception& error) {
        LogInfo(error.what());
        CancelDownload();  // First, so that the callback may start another job.
        writeProblem_ = WriteProblemOf(error);
        Report(OnFail, app);
    }
}

Task AppUpdateAndDownloader::RunUnpacking() {
    const std::string app = AppConst::appName;
    try {
        if (IsPackageUnpacked()) {
            Report(OnComplete, app);
            co_return LogInfo("break 1");
        }
        co_await UnpackPackagedContent();
        Report(OnComplete, app);
    } catch (const std::exception& error) {
        ReportFailure(app, error);
    }
}

Task AppUpdateAndDownloader::RunUpdate(std::string app) {
    if (!Service<AppConst>().updateMode) {
        // The wait keeps the callback from running inside the call of `UpdateGame`.
        co_await EndOfFrame();
        co_return Report(OnComplete, app);
    }
    co_await Connect(app);
    try {
        // Made only after `Connect`, because `JobFor` takes the server that the probe has just
        // chosen.
        IncrementalUpdate update(JobFor(app), worker_);
        co_await update.FindChanges();
        if (update.ChangeCount() == 0) co_return Report(OnNoUpdate);
        // A sub-app with 30 changes still gets them one by one; with 31 it is installed anew. The
        // main app is updated file by file however many there are.
        if (app != AppConst::appName && update.ChangeCount() > mostSingleFiles) {
            // Nothing may follow this: `BeginJob` stops all tasks, this one included, and the
            // install reports in its place.
            co_return StartInstall(app, currentVersion_, true);
        }
        const std::function<void(float)> onProgress = ProgressReporter();
        co_await update.ApplyChanges(onProgress);
    } catch (const std::exception& error) {
        ReportFailure(app, error);
    }
    // Reached after a failure too, which is how `OnFail` comes to be followed by `OnComplete`.
    Report(OnComplete, app);
}

Task AppUpdateAndDownloader::RunInstall(std::string app, bool endsAnUpdate) {
    // With update mode off, an install counts as failed, while an update counts as done.
    if (!Service<AppConst>().updateMode) {
        co_await EndOfFrame();
        co_return Report(OnFail, app);
    }
    if (app.empty()) co_return;
    co_await Connect(app);
    try {
        SubAppInstall install(JobFor(app), downloader_, worker_, ProgressReporter());
        co_await install.DownloadNextAppZip();
    } catch (const std::exception& error) {
        ReportFailure(app, error);
        // A script that began an update waits for its end.
        if (endsAnUpdate) Report(OnComplete, app);
        // Keeps a failed install from going on to the `OnComplete` of a successful one.
        co_return;
    }
    Report(OnComplete, app);
}

Task AppUpdateAndDownloader::RunDownload(UpdateJob job, ObjectDownload download, Callback onComplete, Callback onFail) {
    try {
        co_await downloader_.DownLoad(job, download);
        Report(onComplete);
    } catch (const std::exception& error) {
        // The failure goes to the caller's own `onFail`; the component's `OnFail` and
        // `writeProblem_` belong to the jobs.
        LogError(error.what());
        Report(onFail);
    }
}

}  // namespace vantro
