// Brings the package's content into the run: its configuration, and on a first run its zips.
#pragma once

#include <string>

#include "engine/scene/task.h"

namespace vantro {

// Sets `AppConst`'s configuration, and the built-in servers that are not set yet. Without one the defaults stay.
Task ReadPackagedConfig();

// Whether this package is the one unpacked last. It first finishes moves that were cut short, which may raise an
// `Error`.
bool IsPackageUnpacked();

// Unpacks into the writable folder, a zip at a time. Files that the package lacks stay. A failure raises an `Error`,
// and the package does not count as unpacked.
Task UnpackPackagedContent();

// From the packaged folder, as the platform allows it to be read. Raises an `Error`.
Task CopyFile(std::string srcFile, std::string desFile);

}  // namespace vantro
