// What an app has in the writable folder: its list "<app>.txt", the folders "<app>" and "<app>raw", and while it is
// being installed its zips. A sub-app counts as installed only once an install of its own has recorded it.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "launcher/update/file_list.h"

namespace vantro {

class StagedFiles;

// In the order in which they are installed.
inline constexpr const char* subAppZipEndings[] = {"lua.zip", ".zip", "raw.zip"};
// The updater's record of the sub-apps that an install or update of their own has written, one a line.
inline constexpr char subAppRecordName[] = ".apps";

// Raises an `Error` unless the name is one plain component of a path.
void RequireAppName(const std::string& app);

std::set<std::string> RecordedSubApps();
// The main app by its list and folder; a sub-app when it is recorded too. The name is used as given.
bool IsAppIsInstalled(const std::string& app);
// Stages the app's list, and for a sub-app the record with it, so that both come with the files that the list names.
void StageList(StagedFiles& staged, const std::string& app, std::string_view list);

// Takes away what an install that failed, or was cut short, may have left: its zips, the temporaries of what they hold,
// of its list, of its script bundle and of the record, and the folders of its own that hold nothing. Only after
// `FinishCutShortMoves`. A failure is logged.
void RemoveLeftoversOfInstall(const std::string& app);
// Takes exactly what an installed sub-app owns, by its exact name, and nothing for any other name: its list, its
// folders, its script bundle, its zips and temporaries; of those, the player's files stay. A failure is logged.
void DeleteApp(const std::string& app);

}  // namespace vantro
