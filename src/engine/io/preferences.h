// The player's small settings, kept from run to run in one file of the writable folder: `Service<Preferences>()`.
//
// A key holds an integer, a float or a text; read as another of the three it gives the fallback. Every change is
// written at once, so a crash loses nothing. A file that cannot be understood is set aside, never overwritten.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/reflect/object.h"

namespace vantro {

class Preferences {
public:
    // In the writable folder.
    static constexpr char fileName[] = "preferences.json";

    Preferences();

    static void Describe(Description<Preferences>& type);

    bool HasKey(const std::string& key) const { return values_.contains(key); }

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    // When the file cannot be written these log an error; the change still holds for the run.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Tries again to write what could not be written, and raises an `Error` if it still cannot.
    void Save();

private:
    using Setting = std::variant<int, float, std::string>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    void Set(const std::string& key, Setting value);
    void Load();
    void SetFileAside(const std::string& reason);
    void NoteChange();

    std::string path_;
    std::map<std::string, Setting> values_;
    bool unsaved_ = false;
};

}  // namespace vantro
