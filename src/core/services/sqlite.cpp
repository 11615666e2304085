/*
 * Keeps the key-value store on one SQLite connection, where each operation is a `Statement` run to
 * its first row. Reads and writes call `CreateTable` first, so that no table has to exist
 * beforehand, and get their handle from `Connection`, which opens the file again if it has gone.
 * Numbers and booleans become text through `ToText` and come back through `FromText`. `Describe`
 * offers the same calls to scripts, with a detour for plain numbers that keeps whole ones exact.
 */
#include "core/services/sqlite.h"

#include <algorithm>
#include <cmath>

#include <sqlite3.h>

#include "core/util/players_files.h"
#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/io/folders.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

using Text = SQLite::Text;

// Shared, because scripts keep it.
struct SharedStore {
    // The script property "Instance" hands out this pointer itself, so a store that a script holds
    // stays alive even if the service goes. `SQLite::Instance` gives a bare reference without that
    // hold.
    std::shared_ptr<SQLite> store = std::make_shared<SQLite>();
};

// A table name cannot be bound as a parameter, so it goes into the statement as a quoted
// identifier with its inner quotes doubled: a"b becomes "a""b".
std::string QuoteName(Text name) {
    return fmt::format("\"{}\"", fmt::join(Split(name, '"'), "\"\""));
}

// Runs a statement to its first row. "{}" in `sql` stands for the table.
class Statement {
public:
    // Prepares, binds and steps once, and raises an `Error` with the connection's message if any
    // of these fails. The parameters fill the "?" marks from left to right.
    Statement(sqlite3* db, fmt::format_string<std::string> sql, Text table,
              std::initializer_list<std::string_view> parameters = {}) {
        const auto require = [db](bool succeeded) {
            if (!succeeded) throw Error("SQLite: {}", sqlite3_errmsg(db));
        };
        sqlite3_stmt* prepared = nullptr;
        require(sqlite3_prepare_v2(db, fmt::format(sql, QuoteName(table)).c_str(), -1, &prepared, nullptr) ==
                SQLITE_OK);
        // Owned before anything is bound, so that a failure further down still finalizes the
        // statement.
        statement_.reset(prepared);

        int position = 0;
        for (const std::string_view text : parameters) {
            // Positions count from 1. SQLITE_STATIC means that SQLite keeps no copy, so the
            // caller's strings must outlive the statement. The size is passed along, so a text may
            // contain zero bytes.
            require(sqlite3_bind_text64(prepared, ++position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
                    SQLITE_OK);
        }
        // One step is enough: a statement that returns no rows runs to its end in it, and a SELECT
        // stops at its first match.
        const int status = sqlite3_step(prepared);
        require(status == SQLITE_ROW || status == SQLITE_DONE);
        hasRow_ = status == SQLITE_ROW;
    }

    bool HasRow() const { return hasRow_; }

    std::optional<std::string> FirstColumn() const {
        // The text is asked for before its length, because this call may convert the value and the
        // length must be that of the converted form. A database null comes back as a null pointer.
        // Call this only when `HasRow` is true.
        const unsigned char* text = sqlite3_column_text(statement_.get(), 0);
        if (!text) return std::nullopt;
        return std::string(text, text + sqlite3_column_bytes(statement_.get(), 0));
    }

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, &sqlite3_finalize};
    bool hasRow_ = false;
};

template <class T>
std::string ToText(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        // A float keeps 7 significant digits and a double 15, so 0.1f is stored as 0.1 and not as
        // 0.100000001. Digits beyond these are lost.
        return fmt::format("{:.{}G}", value, std::is_same_v<T, float> ? 7 : 15);
    } else {
        // A bool becomes "1" or "0" here. `FromText` takes "1" alone for true and every other text
        // for false.
        return std::to_string(value);
    }
}

template <class T>
T FromText(std::string text) {
    if constexpr (std::is_same_v<T, bool>) {
        return text == "1";
    } else {
        std::ranges::replace(text, ',', '.');  // As devices with a decimal comma have stored it.
        if (const std::optional<T> number = ParseNumber<T>(text)) return *number;
        throw Error("The stored value \"{}\" is not a number of the kind asked for", text);
    }
}

template <class T>
void DescribeTypedAccess(Description<SQLite>& type) {
    type.Method("SetValue", &SQLite::SetValue<T>);
    type.Method("GetValue", &SQLite::GetValue<T>);
}

// A script holds a 64-bit integer below 2^53 as a plain number, and a double's 15 digits would round it.
std::string TextOfScriptNumber(double number) {
    // For example, 3.0 is stored as "3", and 9007199254740991 keeps its 16 digits instead of
    // becoming 9.00719925474099E+15. The size is tested first, which also keeps the cast to
    // int64_t within range; NaN and infinities take the other branch.
    const bool isWhole = std::abs(number) <= 0x1p53 && number == std::trunc(number);
    return isWhole ? ToText(static_cast<int64_t>(number)) : ToText(number);
}

void DescribeNumberAccess(Description<SQLite>& type) {
    type.Method("SetValue", [](SQLite& self, Text table, Text key, double value) {
        self.SetValue(table, key, TextOfScriptNumber(value));
    });
    type.Method("GetValue", [](SQLite& self, Text table, Text key, double defaultValue) {
        // The default takes the same trip through text, so a default of 3.0 returns as the integer
        // 3. Reading the text as an integer first keeps large values exact; what does not parse as
        // one is read as a double.
        const std::string text = self.GetValue(table, key, TextOfScriptNumber(defaultValue)).value_or("");
        const std::optional<int64_t> integer = ParseNumber<int64_t>(text);
        return integer ? Value(*integer) : Value(FromText<double>(text));
    });
}

}  // namespace

void SQLite::Describe(Description<SQLite>& type) {
    type.Name("SQLiteExtension.SQLite");
    type.StaticProperty("Instance", [] { return Service<SharedStore>().store; });
    type.Method("Open", &SQLite::Open);
    type.Method("CloseDB", &SQLite::CloseDB);
    type.Method("CreateTable", &SQLite::CreateTable);
    type.Method("DeleteTable", &SQLite::DeleteTable);
    type.Method("ContainKey", &SQLite::ContainKey);
    type.Method("Delete", &SQLite::Delete);
    type.Method("SetValue", [](SQLite& self, Text table, Text key, Text value) { self.SetValue(table, key, value); });
    type.Method("GetValue", [](SQLite& self, Text table, Text key, const std::optional<std::string>& defaultValue) {
        return self.GetValue(table, key, defaultValue);
    });
    DescribeTypedAccess<bool>(type);
    DescribeNumberAccess(type);
    DescribeTypedAccess<int64_t>(type);
}

// Opens the file at once, so an `Error` from `Open` leaves no object behind.
SQLite::SQLite() : db_(nullptr, &sqlite3_close) {
    Open();
}

SQLite& SQLite::Instance() {
    return *Service<SharedStore>().store;
}

void SQLite::Open() {
    const std::string path = fmt::format("{}/{}", Service<Folders>().writable, keyValueStoreName);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // SQLite may hand out a handle even when opening fails, and that one must be closed too, so it
    // is owned before the status is checked. An earlier connection is closed here.
    db_.reset(opened);
    if (status != SQLITE_OK) {
        CloseDB();
        // The message comes from the status code, since the handle that could describe the error
        // is already closed.
        throw Error("SQLite: cannot open {}: {}", path, sqlite3_errstr(status));
    }
    // A rollback journal, and its folder flushed when it is deleted, so that a change that has returned outlives a
    // power cut. A file that is no database refuses this, as it will refuse the first statement, which reports it.
    sqlite3_exec(opened, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
    LogInfo("SQLite>>> open db{}", path);
}

// Ask for the handle anew for each statement and do not keep it, as a call may replace the
// connection. After `CloseDB` this raises an `Error`; only an explicit `Open` brings the store
// back.
sqlite3* SQLite::Connection() {
    if (!db_) throw Error("SQLite: the database is closed");
    // Wiping the app's data deletes the file under the connection, which would go on showing the old values.
    int deleted = 0;
    sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &deleted);
    if (deleted) Open();
    return db_.get();
}

void SQLite::CreateTable(Text tableName) {
    // Nothing in the table forbids two rows with the same key; `SetValue` keeps keys single by
    // looking before it inserts.
    Statement(Connection(), "CREATE TABLE IF NOT EXISTS {} (id INTEGER PRIMARY KEY, key TEXT, value TEXT)", tableName);
}

void SQLite::DeleteTable(Text tableName) {
    // Without this, emptying a table that was never used would fail. The same holds for the
    // lookups and deletions below.
    CreateTable(tableName);
    Statement(Connection(), "DELETE FROM {}", tableName);
}

bool SQLite::ContainKey(Text tableName, Text key) {
    CreateTable(tableName);
    return Statement(Connection(), "SELECT 1 FROM {} WHERE key = ?", tableName, {key}).HasRow();
}

void SQLite::Delete(Text tableName, Text key) {
    CreateTable(tableName);
    Statement(Connection(), "DELETE FROM {} WHERE key = ?", tableName, {key});
}

void SQLite::SetValue(Text tableName, Text key, Text value) {
    if (ContainKey(tableName, key)) {
        // The values follow the order of the "?" marks, so here the value precedes the key, while
        // the INSERT below has them the other way round.
        Statement(Connection(), "UPDATE {} SET value = ? WHERE key = ?", tableName, {value, key});
    } else {
        Statement(Connection(), "INSERT INTO {} (key, value) VALUES (?, ?)", tableName, {key, value});
    }
}

std::optional<std::string> SQLite::GetValue(Text tableName, Text key, const std::optional<std::string>& defaultValue) {
    CreateTable(tableName);
    const Statement select(Connection(), "SELECT value FROM {} WHERE key = ?", tableName, {key});
    // The default stands in only for a missing row and is not stored. A row that holds a null
    // gives nothing instead, and is logged.
    if (!select.HasRow()) return defaultValue;
    std::optional<std::string> value = select.FirstColumn();
    if (!value) LogError("SQLITE>>{}   Key:{}   是Null数据", tableName, key);
    return value;
}

template <class T>
requires std::is_arithmetic_v<T>
void SQLite::SetValue(Text tableName, Text key, T value) {
    SetValue(tableName, key, ToText(value));
}

template <class T>
requires std::is_arithmetic_v<T> T SQLite::GetValue(Text tableName, Text key, T defaultValue) {
    // A default is rounded like a stored value: 0.123456789f comes back as 0.1234568f.
    return FromText<T>(GetValue(tableName, key, ToText(defaultValue)).value_or(""));
}

// The template bodies are visible in this source file only, so other files can link against just
// these five types. A further type needs its own pair of lines here.
template void SQLite::SetValue(Text, Text, bool);
template void SQLite::SetValue(Text, Text, int);
template void SQLite::SetValue(Text, Text, int64_t);
template void SQLite::SetValue(Text, Text, float);
template void SQLite::SetValue(Text, Text, double);
template bool SQLite::GetValue(Text, Text, bool);
template int SQLite::GetValue(Text, Text, int);
template int64_t SQLite::GetValue(Text, Text, int64_t);
template float SQLite::GetValue(Text, Text, float);
template double SQLite::GetValue(Text, Text, double);

}  // namespace vantro
