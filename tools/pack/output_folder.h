// Brings a folder in line with a set of files.
#pragma once

#include <string>

#include "engine/io/zip.h"

namespace vantro {

// Writes the files that differ, and removes those that an earlier run wrote and this one does not; `ledgerPath` keeps
// their names. Nothing else is ever removed, so naming the wrong folder does not empty it.
void UpdateFolder(const std::string& folder, const FileSet& files, const std::string& ledgerPath);

}  // namespace vantro
