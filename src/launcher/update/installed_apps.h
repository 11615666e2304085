// What an app has in the writable folder: its list "<app>.txt", the folders "<app>" and "<app>raw", and while it is
// being installed its zips.
#pragma once

#include <string>
#include <vector>

#include "launcher/update/file_list.h"

namespace vantro {

// In the order in which they are installed.
inline constexpr const char* subAppZipEndings[] = {"lua.zip", ".zip", "raw.zip"};

// Raises an `Error` unless the name is one plain component of a path.
void RequireAppName(const std::string& app);

bool IsAppIsInstalled(const std::string& app);

// Raises an `Error` when a sub-app's list names a file that belongs to another app in the writable folder: one that the
// main app's list or another installed app's list names, or such a list itself. Apps must not replace each other's
// files.
void RequireOwnFiles(const std::string& app, const std::vector<ListedFile>& listed);

// Takes away what an install that failed, or was cut short, may have left: its zips, the temporaries of what they hold
// and of its list, and the folders that held nothing else. Only after `FinishCutShortMoves`. A failure is logged.
void RemoveLeftoversOfInstall(const std::string& app);
// Takes the name in lower case. The player's slimes and their list are spared. A failure is logged.
void DeleteApp(const std::string& app);

}  // namespace vantro
