// Limits for a process that passes nonsense to code that writes files and allocates memory.
#pragma once

#include <string>

namespace vantro {

// For the rest of the process: nothing outside the folder of temporary files can be written or deleted, where the
// kernel can enforce that, and an allocation of gigabytes fails instead of taking the machine down.
void ConfineProcess();

// Links to all files of `original`, so that replacing or deleting one does no harm.
void MirrorFolder(const std::string& original, const std::string& mirror);

}  // namespace vantro
