// Where the app's content lies, on each platform.
#pragma once

#include <string>
#include <vector>

namespace vantro {

// The folders that the package is made from, the main one first. Only the editor has any. It is a service.
struct ContentSources {
    std::vector<std::string> folders;
};

// The folder of the Lua bundles, with a closing "/": the writable folder on a phone, else the packaged one.
std::string DataPath();
// The same as a URL.
std::string GetRelativePath();

// The app itself: its package, or in the editor its sources. Without a closing "/".
std::string ApplicationDataPath();
std::string AppContentPath();

// 0, or in the editor -1 without a list of packaged files and -2 without the scripts' sources.
int CheckRuntimeFile();

}  // namespace vantro
