// What an app has in the writable folder: its list "<app>.txt", the folders "<app>" and "<app>raw", and while it is
// being installed its zips.
#pragma once

#include <string>

namespace vantro {

// In the order in which they are installed.
inline constexpr const char* subAppZipEndings[] = {"lua.zip", ".zip", "raw.zip"};

// Raises an `Error` unless the name is one plain component of a path.
void RequireAppName(const std::string& app);

bool IsAppIsInstalled(const std::string& app);
// Takes the name in lower case. The player's slimes and their list are spared. A failure is logged.
void DeleteApp(const std::string& app);

}  // namespace vantro
