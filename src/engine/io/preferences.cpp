/*
 * Keeps the settings in a map in memory and mirrors them to one JSON file. The constructor fills
 * the map through Load, and from then on the getters look only at memory. Setters and deletions
 * end in NoteChange, which marks the map as unsaved and calls Save, so a failed write leaves the
 * mark for a later Save to act on. The static methods registered for scripts forward to the one
 * service, so scripts and engine code share the same map.
 */
#include "engine/io/preferences.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"

namespace vantro {
namespace {

Preferences& Store() {
    return Service<Preferences>();
}

}  // namespace

void Preferences::Describe(Description<Preferences>& type) {
    using Text = const std::string&;
    type.Name("VantroEngine.PlayerPrefs");
    type.StaticMethod("HasKey", [](Text key) { return Store().HasKey(key); });
    type.StaticMethod("GetInt", [](Text key, int fallback) { return Store().GetInt(key, fallback); }).Defaults(0);
    type.StaticMethod("GetFloat", [](Text key, float fallback) { return Store().GetFloat(key, fallback); }).Defaults(0);
    type.StaticMethod("GetString", [](Text key, Text fallback) { return Store().GetString(key, fallback); })
        .Defaults("");
    type.StaticMethod("SetInt", [](Text key, int value) { Store().SetInt(key, value); });
    type.StaticMethod("SetFloat", [](Text key, float value) { Store().SetFloat(key, value); });
    type.StaticMethod("SetString", [](Text key, Text value) { Store().SetString(key, value); });
    type.StaticMethod("DeleteKey", [](Text key) { Store().DeleteKey(key); });
    type.StaticMethod("DeleteAll", [] { Store().DeleteAll(); });
    type.StaticMethod("Save", [] { Store().Save(); });
}

Preferences::Preferences() : path_(Service<Folders>().writable + "/" + fileName) {
    try {
        if (FileExists(path_)) Load();
    } catch (const std::exception& error) {
        // Load may have stored some keys before it failed. They are dropped, so that a run starts
        // with the whole file or with nothing.
        values_.clear();
        SetFileAside(error.what());
    }
}

void Preferences::Load() {
    const Json json = ParseJson(ReadTextFile(path_));
    if (!json.is_object()) throw Error("it holds no keys");
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_float()) {
            // The JSON type decides the type that is kept: 2.5 becomes a float, which GetFloat
            // finds and for which GetInt gives its fallback.
            values_[key] = value.get<float>();
        } else {
            values_[key] = static_cast<int>(JsonReader().Read(value, Convert<int>::shape).Integer());
        }
    }
}

void Preferences::SetFileAside(const std::string& reason) {
    std::string aside = path_ + ".damaged";
    // Earlier damaged files are kept: the first is ".damaged", the next ".damaged2", then
    // ".damaged3".
    for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.damaged{}", path_, number);
    try {
        MoveFile(path_, aside);
    } catch (const Error&) {
        // A folder that refuses this refuses to have the file replaced as well.
    }
    LogWarning("The preferences cannot be read ({}); the file is kept as {}", reason, aside);
}

template <class T>
T Preferences::Get(const std::string& key, const T& fallback) const {
    const auto found = values_.find(key);
    // get_if gives null for a value of another type, so a wrong type ends like a missing key: with
    // 3 stored as an integer, GetFloat(key, 1.5) gives 1.5.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    // JSON has no number for infinity or NaN. The check comes before Set, so the old value stays.
    if (!std::isfinite(value)) throw Error("The preference \"{}\" cannot hold {}", key, value);
    Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Preferences::Set(const std::string& key, Setting value) {
    // HasKey must come first, as values_[key] would create the entry as integer 0, and a first
    // SetInt(key, 0) would then pass for no change. The type counts too: going from integer 1 to
    // float 1 is a change.
    if (HasKey(key) && values_[key] == value) return;
    values_[key] = std::move(value);
    NoteChange();
}

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) NoteChange();
}

void Preferences::DeleteAll() {
    values_.clear();
    NoteChange();
}

void Preferences::NoteChange() {
    // Save returns at once without this mark, so it is set first.
    unsaved_ = true;
    try {
        Save();
    } catch (const Error& error) {
        LogError(error.what());
    }
}

void Preferences::Save() {
    if (!unsaved_) return;
    // Made an object from the start, so that an empty map is written as one; a null would be
    // refused by Load.
    Json json = Json::object();
    for (const auto& entry : values_) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    WriteTextFile(path_, FormatJson(json, true));
    unsaved_ = false;
}

}  // namespace vantro
