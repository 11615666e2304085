/*
 * Works out which textures and icons a package holds, keeps per version what its packages have had
 * in common, and checks published files against that. Names of textures and icons are gathered
 * from JSON records and lists, where malformed parts are mostly passed over; the stored file is
 * read strictly, and errors in it carry its path.
 */
#include "pack/holdings.h"

#include <filesystem>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/encoding.h"
#include "engine/base/error.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "slime/records/resource_folders.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

constexpr char resourcesPrefix[] = "resources/";
// With their dots, as path.extension() gives them; IsFound appends them to a name as they stand.
constexpr const char* pictureEndings[] = {".png", ".jpg"};
constexpr char slimeList[] = "glimvatraw/Configs/SlimeListConfig.json";
constexpr char decorationList[] = "glimvatraw/Configs/DecorationListConfig.json";
// Their slimes and decorations get an icon drawn into the package.
constexpr const char* listsWithIcons[] = {slimeList, decorationList};
constexpr char recordFolder[] = "SlimeDatas";
constexpr const char* textureKeys[] = {"mainTx", "normalTx", "detailAlbedoTx", "metallicTx"};

bool IsPicture(const fs::path& path) {
    return std::ranges::find(pictureEndings, path.extension().native()) != std::end(pictureEndings);
}

// A file that is no JSON object names nothing.
Json ReadObject(ByteView bytes) {
    // With exceptions turned off, broken text gives a discarded value, which is no object either
    // and so becomes an empty one.
    Json json = Json::parse(AsText(bytes), nullptr, false);
    return json.is_object() ? json : Json::object();
}

// The entries of a list, by the names of their slimes or decorations.
std::vector<std::pair<std::string, Json>> EntriesOf(ByteView list) {
    std::vector<std::pair<std::string, Json>> entries;
    for (const Json& entry : ReadObject(list).value("dataList", Json::array())) {
        // The order of the tests matters: value() throws when called on anything but an object.
        // Entries without a name, or whose name is no text, are skipped.
        const bool isNamed = entry.is_object() && entry.value("elementName", Json()).is_string();
        if (isNamed) entries.emplace_back(entry["elementName"], entry);
    }
    return entries;
}

// Every texture that a slime record or a set of decorations names, at any depth.
void AddTexturesNamed(const Json& json, std::set<std::string>& textures) {
    if (json.is_array()) {
        for (const Json& item : json) AddTexturesNamed(item, textures);
    }
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        const bool names = std::ranges::find(textureKeys, key) != std::end(textureKeys) && value.is_string();
        if (names && !value.get<std::string>().empty() && value != userTexture) textures.insert(value);
        // Descends into each value, whether or not its key matched; for a text or a number the
        // call returns at once.
        AddTexturesNamed(value, textures);
    }
}

// As the toy looks for it: a picture among the files, then a resource in one of the texture folders or by its path.
bool IsFound(const std::string& texture, const FileSet& files, const Holdings& held) {
    // The name keeps its case here, as the paths of files do. Below it is put in lower case,
    // because Holdings::Of stores it that way: "textures/Pool" is found as "textures/pool".
    for (const char* ending : pictureEndings) {
        if (files.contains(texture + ending)) return true;
    }
    for (const std::string& folder : {texturePath, addedTexturePath, std::string()}) {
        if (held.textures.contains(ToLowerAscii(folder + texture))) return true;
    }
    return false;
}

Json AsJson(const Holdings& holdings) {
    return {{"textures", holdings.textures}, {"icons", holdings.icons}};
}

// at() throws when a member is missing, so an incomplete entry is an error and does not count as
// holding nothing.
Holdings FromJson(const Json& json) {
    return {json.at("textures").get<std::set<std::string>>(), json.at("icons").get<std::set<std::string>>()};
}

// Every entry is checked, so that a file spoilt by hand is noticed whichever version is packed.
std::map<std::string, Holdings> ReadByVersion(const std::string& path) try {
    std::map<std::string, Holdings> byVersion;
    // Without a file there are no earlier packages to compare with, which is no error.
    if (!FileExists(path)) return byVersion;
    const Json json = ParseJson(ReadTextFile(path));
    if (!json.is_object()) throw Error("it should hold an object with a member for each wrapVersion");
    for (const auto& [version, held] : json.items()) byVersion[version] = FromJson(held);
    return byVersion;
} catch (const std::exception& error) {
    throw Error("{}: {}", path, error.what());
}

// Textures {a, b} and {b, c} leave {b}. The algorithm needs sorted input, which std::set provides.
Holdings InCommon(const Holdings& one, const Holdings& other) {
    Holdings common;
    std::ranges::set_intersection(one.textures, other.textures, std::inserter(common.textures, common.textures.end()));
    std::ranges::set_intersection(one.icons, other.icons, std::inserter(common.icons, common.icons.end()));
    return common;
}

}  // namespace

Holdings Holdings::Of(const FileSet& builtIn, const FileSet& mainApp) {
    Holdings holdings;
    for (const auto& [path, bytes] : builtIn) {
        if (!path.starts_with(resourcesPrefix) || !IsPicture(path)) continue;
        // The size of the array counts its closing zero, hence the 1 taken off:
        // "resources/Textures/Pool.png" loses 10 characters and its ending, and becomes
        // "textures/pool".
        holdings.textures.insert(
            ToLowerAscii(fs::path(path.substr(std::size(resourcesPrefix) - 1)).replace_extension().native()));
    }
    for (const char* list : listsWithIcons) {
        // A main app without one of the lists adds no icons for it.
        if (!mainApp.contains(list)) continue;
        for (const auto& [name, entry] : EntriesOf(mainApp.at(list))) holdings.icons.insert(name);
    }
    return holdings;
}

std::string Holdings::Text() const {
    return FormatJson(AsJson(*this), true) + "\n";
}

// If the file has {a, b} for this version and the new package holds {b, c}, then {b} is both
// stored and returned. So an entry can shrink but not grow as packages are added; a version not
// yet in the file starts with all of holdings. Entries of other versions are written back with the
// same names.
Holdings HeldByEveryPackage(const std::string& path, int version, const Holdings& holdings) {
    std::map<std::string, Holdings> byVersion = ReadByVersion(path);
    const std::string key = std::to_string(version);
    const auto before = byVersion.find(key);
    Holdings common = before != byVersion.end() ? InCommon(before->second, holdings) : holdings;
    byVersion[key] = common;

    Json json = Json::object();
    for (const auto& [each, held] : byVersion) json[each] = AsJson(held);
    const std::string text = FormatJson(json, true) + "\n";
    if (!FileExists(path) || ReadTextFile(path) != text) WriteTextFile(path, text);
    return common;
}

// Gathers all that is lacking before it raises one Error, so that everything can be mended in one
// go. Slime records are checked for textures, the two lists for icons, and the decorations for
// both.
void RequireHeld(const FileSet& published, const Holdings& held, int version) {
    // What each one lacks, by the words that name it.
    std::map<std::string, std::vector<std::string>> lacks;
    // The words in who are the key of lacks. A slime's record and its entry in the list use the
    // same words when the file's stem equals the name, so both lacks end up in one line: the slime
    // "x" needs the texture "y" and an icon.
    const auto needTextures = [&](const std::string& who, const Json& json) {
        std::set<std::string> textures;
        AddTexturesNamed(json, textures);
        for (const std::string& texture : textures) {
            if (!IsFound(texture, published, held)) lacks[who].push_back(fmt::format("the texture \"{}\"", texture));
        }
    };
    for (const auto& [path, bytes] : published) {
        const fs::path file(path);
        // Takes JSON files that lie directly in a folder of this name, wherever that folder is.
        if (file.parent_path().filename() != recordFolder || file.extension() != ".json") continue;
        needTextures(fmt::format("the slime \"{}\"", file.stem().native()), ReadObject(bytes));
    }
    for (const char* list : listsWithIcons) {
        if (!published.contains(list)) continue;
        const bool isDecorations = std::string_view(list) == decorationList;
        for (const auto& [name, entry] : EntriesOf(published.at(list))) {
            const std::string who = fmt::format("{} \"{}\"", isDecorations ? "the decorations" : "the slime", name);
            // A slime's textures were looked up through its record above, while decorations carry
            // theirs in the list entry itself.
            if (isDecorations) needTextures(who, entry);
            if (!held.icons.contains(name)) lacks[who].emplace_back("an icon");
        }
    }
    if (lacks.empty()) return;
    std::vector<std::string> lines;
    lines.reserve(lacks.size());
    for (const auto& [who, what] : lacks) lines.push_back(fmt::format("{} needs {}", who, fmt::join(what, " and ")));
    throw Error(
        "the package of version {} does not hold what the update needs, and an update cannot bring it: raise "
        "wrapVersion in config.json, and ship the new package before the update (docs/content.md)\n  {}",
        version, fmt::join(lines, "\n  "));
}

}  // namespace vantro
