/*
 * Hands the launcher's components, and the type WriteProblem, to the reflection registry.
 */
#include "launcher/module.h"

#include "engine/reflect/registry.h"
#include "launcher/app_prepare.h"
#include "launcher/download/download_single_files.h"
#include "launcher/launch_scene.h"
#include "launcher/loading_panel.h"
#include "launcher/services/global_manager.h"
#include "launcher/services/log_helper.h"
#include "launcher/services/module_manager.h"
#include "launcher/update/app_update_and_downloader.h"

namespace vantro {

void RegisterLauncher(Registry& registry) {
    registry.Add<LaunchScene, LoadingPanel, AppPrepare>();
    registry.Add<GlobalManager, GlobalMessageManager, ModuleManager, LogHelper>();
    // `Item` is nested in DownloadSingleFiles but has a Describe of its own, so it is listed
    // beside it.
    registry.Add<AppUpdateAndDownloader, WriteProblem, DownloadSingleFiles, DownloadSingleFiles::Item>();
}

}  // namespace vantro
