// A power cut while the scripts change the key-value store leaves each change whole or undone, in the order they were
// made, and the database sound; and so does one while the next run rolls back what the cut left half done.
#include <sqlite3.h>

#include "core/services/sqlite.h"
#include "engine/io/folders.h"
#include "power_cut/recorded_database.h"
#include "power_cut/state_check.h"
#include "support/engine_test.h"

namespace vantro {
namespace {

// Long enough to take pages of its own, so that the file grows.
const std::string notes(6000, 'n');

class KeyValuePowerCutTest : public EngineTest {
protected:
    KeyValuePowerCutTest() {
        SQLite& store = SQLite::Instance();
        store.SetValue("player", "name", "Mo");
        store.SetValue("player", "level", "1");
        store.SetValue("scores", "best", "10");
    }

    static void ChangeEverything() {
        SQLite& store = SQLite::Instance();
        store.SetValue("player", "level", "2");
        store.SetValue("player", "coins", "5");
        store.Delete("scores", "best");
        store.SetValue("player", "notes", notes);
    }

    // What the store holds, as the next run reads it, unless it is one of the states between the changes.
    static std::vector<std::string> Problems() {
        std::vector<std::string> problems;
        try {
            SQLite& store = SQLite::Instance();
            const auto read = [&](const char* table, const char* key) {
                const std::string value = store.GetValue(table, key, "-").value_or("null");
                return value == notes ? "notes" : value;
            };
            const std::string held =
                fmt::format("{} {} {} {} {}", read("player", "name"), read("player", "level"), read("player", "coins"),
                            read("scores", "best"), read("player", "notes"));
            const std::set<std::string> inOrder = {"Mo 1 - 10 -", "Mo 2 - 10 -", "Mo 2 5 10 -", "Mo 2 5 - -",
                                                   "Mo 2 5 - notes"};
            if (!inOrder.contains(held)) problems.push_back("The store holds " + held);
        } catch (const Error& error) {
            problems.emplace_back(error.what());
        }
        if (const std::string check = IntegrityCheck(); check != "ok") problems.push_back("The database: " + check);
        return problems;
    }

    // Through a connection of its own.
    static std::string IntegrityCheck() {
        sqlite3* db = nullptr;
        sqlite3_open((Service<Folders>().writable + "/data.db").c_str(), &db);
        std::string result;
        const auto keep = [](void* into, int, char** row, char**) {
            *static_cast<std::string*>(into) += row[0] ? row[0] : "null";
            return 0;
        };
        if (sqlite3_exec(db, "PRAGMA integrity_check", keep, &result, nullptr) != SQLITE_OK)
            result = sqlite3_errmsg(db);
        sqlite3_close(db);
        return result;
    }

    // Before the store is first opened, so that all of its files are within reach.
    RecordedDatabaseFiles databaseFiles_;
};

TEST_F(KeyValuePowerCutTest, EachChangeIsWholeOrUndoneInTheOrderMade) {
    StateCheck check(dataFolder.Path());
    check.cutsWhileMending = true;
    ChangeEverything();
    check.ExpectWholeInEachState([this] { Restart(); }, Problems, 20);
}

// Without its folder flushes the store can lose the journal that would undo a change cut short.
TEST_F(KeyValuePowerCutTest, WithoutFolderFlushesAChangeCanBeHalfMade) {
    StateCheck check(dataFolder.Path());
    check.Disk().forgetFolderFlushes = true;
    check.stopAtFirstProblem = true;
    ChangeEverything();
    check.Check([this] { Restart(); }, Problems);
    EXPECT_GT(check.StatesWithProblems(), 0);
}

}  // namespace
}  // namespace vantro
