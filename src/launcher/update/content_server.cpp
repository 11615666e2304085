/*
 * Chooses the content server by probing and builds the addresses of objects on it. `CheckURL` may
 * first take new entries from the SDK, then asks each entry in turn for the app's ".zip.txt"
 * object. The first entry to answer is kept in `currUrls_`, from which later downloads build their
 * addresses with `AddressOf`.
 */
#include "launcher/update/content_server.h"

#include <cctype>

#include "core/lua/app_const.h"
#include "engine/assets/url_wait.h"
#include "engine/base/encoding.h"
#include "engine/base/log.h"
#include "engine/base/profile.h"
#include "engine/io/json.h"
#include "launcher/download/waitable.h"
#include "sdk/hub/plugin_manager.h"

namespace vantro {
namespace {

constexpr int triesPerEntry = 3;
constexpr float secondsBetweenTries = 1;

// A file's name may hold a space, or a mark that would end the path of an address.
std::string Escaped(std::string_view path) {
    return PercentEncode(path, "/~");
}

std::string AsBaseAddress(const std::string& url) {
    // An empty address stays empty, since `CheckURL` knows by that which entries to skip.
    return url.empty() || url.ends_with('/') ? url : url + "/";
}

Task Knock(std::string address, bool& answered) {
    LogInfo("CheckURL:{}", address);
    UrlRequest request(address, ProbeOptions());
    co_await WaitFor(request);
    // A request that succeeds without an HTTP status does not count as an answer.
    answered = HasSucceeded(request) && request.Status() != 0;
}

}  // namespace

void BuiltInServers::Describe(Description<BuiltInServers>& type) {
    type.Name("BuiltInServers").Native();
    type.Field("objectStore", &BuiltInServers::objectStore);
    type.Field("contentServer", &BuiltInServers::contentServer);
}

void ConfigUrls::Describe(Description<ConfigUrls>& type) {
    type.Name("ConfigUrls").Native();
    type.Field("url", &ConfigUrls::url);
    type.Field("slash", &ConfigUrls::slash);
    type.Field("suffix", &ConfigUrls::suffix);
}

void RemoteConfig::Describe(Description<RemoteConfig>& type) {
    type.Name("RemoteConfig").Native();
    type.Field("urls", &RemoteConfig::urls);
    type.Field("test_urls", &RemoteConfig::test_urls);
}

std::string ConfigUrls::EncodeURL(std::string_view path) const {
    std::string encoded;
    for (size_t i = 0; i < path.size(); ++i) {
        // Of a pair "//" only the second is written, so with "%2F" as `slash`, "a//b" becomes
        // "a%2Fb".
        if (path.substr(i).starts_with("//")) ++i;
        encoded += path[i] == '/' && !slash.empty() ? slash : std::string(1, path[i]);
    }
    return encoded;
}

std::string ConfigUrls::AddressOf(const std::string& path, const std::optional<std::string>& ran) const {
    std::vector<std::string> query;
    if (!suffix.empty()) query.push_back(suffix);
    if (ran) query.push_back("ran=" + Escaped(*ran));
    // Escaping comes first and leaves "/" alone; the other way round, the "%" of a "%2F" would
    // itself be escaped. Nothing is put between `url` and the path, so `url` has to bring its own
    // closing "/". With the suffix "alt=media" and a `ran` of "7", the address ends in
    // "?alt=media&ran=7".
    return fmt::format("{}{}{}{}", url, EncodeURL(Escaped(path)), query.empty() ? "" : "?", fmt::join(query, "&"));
}

std::string GetResRootPath(int version) {
    // Every platform but Android uses the "ios" folder.
    return fmt::format("{}/{}/{}/", Service<Profile>().platform == Platform::Android ? "android" : "ios",
                       Service<AppConst>().debugMode ? "test" : "production", version);
}

ContentServer::ContentServer() {
    const BuiltInServers& servers = Service<BuiltInServers>();
    currRemote_.urls = {{AsBaseAddress(servers.objectStore), "%2F", "alt=media"},
                        {AsBaseAddress(servers.contentServer), "/", ""}};
    currRemote_.test_urls = currRemote_.urls;
    // Without an object store, downloads made before the first probe go to the content server.
    currUrls_ = servers.objectStore.empty() ? currRemote_.urls.back() : currRemote_.urls.front();
}

Task ContentServer::CheckURL(std::string app, int version) {
    const AppConst& constants = Service<AppConst>();
    if (app == AppConst::appName) version = constants.config->wrapVersion;
    if (!constants.config->testLocalUrl) AskSdkForLists();

    const std::string probeObject = GetResRootPath(version) + app + ".zip.txt";
    // A copy, so that the loop's list stays the same while it is suspended, even if `currRemote_`
    // is replaced.
    const std::vector<ConfigUrls> entries = constants.debugMode ? currRemote_.test_urls : currRemote_.urls;
    for (const ConfigUrls& entry : entries) {
        if (entry.url.empty()) continue;
        const std::string address = entry.AddressOf(probeObject);
        for (int tries = 0; tries < triesPerEntry; ++tries) {
            bool answered = false;
            co_await Knock(address, answered);
            if (answered) {
                currUrls_ = entry;
                ToastServer();
                co_return;
            }
            // Also waits after an entry's last try: two silent entries cost six probes and at
            // least six seconds before the error.
            co_await WaitRealSeconds(secondsBetweenTries);
        }
    }
    // `currUrls_` is untouched here, so the entry chosen earlier stays in use.
    throw Error("No content server has \"{}\"", app);
}

void ContentServer::AskSdkForLists() {
    const std::string text = PluginManager::Instance().internalSDk()->getMainAppUrls();
    LogInfo("getMainAppUrls:{}", text);
    if (text.empty()) return;
    try {
        // Replaces both lists at once, and only when the text could be read; after an `Error` the
        // former entries remain.
        currRemote_ = FromJsonText<RemoteConfig>(text);
    } catch (const Error& error) {
        constexpr const char* rule = "============RemoteConfig Error==============";
        for (const char* line : {rule, text.c_str(), error.what(), rule}) LogInfo(line);
    }
}

void ContentServer::ToastServer() const {
    const std::string text = "Download From:" + currUrls_.url;
    if (Service<AppConst>().debugMode) PluginManager::Instance().internalSDk()->makeToast(text);
    LogError(text);
}

}  // namespace vantro
