// The way to the content server, which is any static HTTP host: the entries to choose from, the probe that chooses
// one, and the addresses of objects on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/task.h"

namespace vantro {

// The base addresses of the two built-in entries. It is a service: the command line sets them, or else config.json.
struct BuiltInServers {
    static void Describe(Description<BuiltInServers>& type);

    std::string objectStore;
    std::string contentServer;
};

struct ConfigUrls {
    static void Describe(Description<ConfigUrls>& type);

    std::string url;
    std::string slash;   // What a "/" of an object's path becomes; empty stands for "/".
    std::string suffix;  // A query that every address carries.

    std::string EncodeURL(std::string_view path) const;
    // With the suffix, and then `ran`, which keeps caches on the way from answering with an older object.
    std::string AddressOf(const std::string& path, const std::optional<std::string>& ran = {}) const;
};

struct RemoteConfig {
    static void Describe(Description<RemoteConfig>& type);

    std::vector<ConfigUrls> urls;
    std::vector<ConfigUrls> test_urls;
};

// Under which all objects of a content version lie: "android/production/12/".
std::string GetResRootPath(int version);

class ContentServer {
public:
    ContentServer();

    // At first the first entry that is set. It stays chosen until a probe finds another.
    const ConfigUrls& Chosen() const { return currUrls_; }

    // Chooses the first entry that has the app. Raises an `Error` when none answers.
    Task CheckURL(std::string app, int version);

private:
    void AskSdkForLists();
    void ToastServer() const;

    RemoteConfig currRemote_;
    ConfigUrls currUrls_;
};

}  // namespace vantro
