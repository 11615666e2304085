// Small operations on files held in memory.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/zip.h"

namespace vantro {

// Two files of one path are an `Error`.
void AddFile(FileSet& files, const std::string& path, ByteView bytes);
void AddFiles(FileSet& files, const FileSet& more, const std::string& prefix = "");

// Moves out the files whose path begins with `prefix`, and gives them without it.
FileSet TakeFiles(FileSet& files, const std::string& prefix);
// By the first folder of their paths, and without it. A file outside any folder is an `Error` that begins with `where`.
std::map<std::string, FileSet> SplitByFolder(FileSet files, std::string_view where);

// A line for each file: its path, "|" and its MD5 digest.
std::string FileList(const FileSet& files);

}  // namespace vantro
