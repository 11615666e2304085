// The scripts' key-value store, in "data.db" of the writable folder. Each namespace is a table that is made on first
// use; every value is stored as text. A statement that fails, or any use after `CloseDB`, raises an `Error`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/reflect/object.h"

struct sqlite3;

namespace vantro {

class SQLite {
public:
    using Text = const std::string&;

    SQLite();

    static void Describe(Description<SQLite>& type);
    static SQLite& Instance();

    void Open();
    void CloseDB() { db_.reset(); }

    void CreateTable(Text tableName);
    void DeleteTable(Text tableName);  // Its rows; the table stays.
    bool ContainKey(Text tableName, Text key);
    void Delete(Text tableName, Text key);

    void SetValue(Text tableName, Text key, Text value);
    // Nothing where the database holds a null.
    std::optional<std::string> GetValue(Text tableName, Text key, const std::optional<std::string>& defaultValue);

    // For bool, int, int64_t, float and double. A stored text that is no such number raises an `Error`.
    template <class T>
    requires std::is_arithmetic_v<T>
    void SetValue(Text tableName, Text key, T value);
    template <class T>
    requires std::is_arithmetic_v<T> T GetValue(Text tableName, Text key, T defaultValue);

private:
    sqlite3* Connection();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
};

}  // namespace vantro
