// The file members of `Util`. Scripts give them whole paths, wherever they please.
#pragma once

#include <string>

namespace vantro {

// 32 hex digits. A file that cannot be opened raises an `Error`; one that then cannot be read gives an empty text.
std::string Md5File(const std::string& path);

// Empty when it cannot be read.
std::string GetFileText(const std::string& path);

// A missing file is no error, but a missing folder is.
void DeleteFile(const std::string& path);
void DeleteDirectory(const std::string& path, bool recursive);

}  // namespace vantro
