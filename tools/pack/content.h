// Reads the content and the examples as one tree, with every recipe replaced by the file that it makes.
#pragma once

#include <string>

#include "pack/build_cache.h"

namespace vantro {

// Each folder inside `examplesFolder` is laid out like the content. Hidden files, backups, ".md" notes and the
// packer's own record of what packages held are left out.
FileSet ReadContent(const std::string& contentFolder, const std::string& examplesFolder, BuildCache& cache);

}  // namespace vantro
