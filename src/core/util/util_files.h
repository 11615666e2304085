// The file members of `Util`. Scripts give them whole paths, wherever they please.
#pragma once

#include <string>
#include <string_view>

namespace vantro {

// 32 hex digits. A file that cannot be opened raises an `Error`; one that then cannot be read gives an empty text.
std::string Md5File(const std::string& path);

// Empty when it cannot be read.
std::string GetFileText(const std::string& path);

// Raises an `Error` when the folder that the file is to be in does not exist.
void RequireFolderOf(const std::string& path);
// The folder must exist.
void WriteFileText(const std::string& path, std::string_view text);

// A missing file is no error.
void DeleteFile(const std::string& path);
// A missing folder is one.
void DeleteDirectory(const std::string& path, bool recursive);

}  // namespace vantro
