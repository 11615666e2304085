/*
 * Checks the key and value store on top of SQLite: how types become text and come back, how odd
 * names and foreign data are treated, and how errors surface. The tests go through the shared
 * SQLite instance, and the fixture's Sql opens the same file separately to look at raw rows or to
 * prepare states that the store would not create itself.
 */
#include "core/services/sqlite.h"

#include <sqlite3.h>

#include "engine/io/files.h"
#include "support/lua.h"

namespace vantro {
namespace {

class SqliteTest : public EngineTest {
protected:
    // Through a connection of its own. Gives every column of every row.
    std::vector<std::string> Sql(const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open((dataFolder / "files/data.db").c_str(), &db);
        std::vector<std::string> cells;
        // SQLite calls this once per row and hands the cells vector back as a void pointer. A
        // lambda without captures is needed to pass as a C callback, and returning 0 lets the
        // query go on.
        const auto collect = [](void* list, int count, char** row, char**) {
            std::copy_n(row, count, std::back_inserter(*static_cast<std::vector<std::string>*>(list)));
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(db, sql, collect, &cells, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        return cells;
    }
};

TEST_F(SqliteTest, ScriptsStoreEveryTypeAsText) {
    RunLua(R"(
        local db = SQLiteExtension.SQLite.Instance
        db:SetValue("t", "text", "first") db:SetValue("t", "text", "史")
        db:SetValue("t", "flag", true) db:SetValue("t", "whole", 5) db:SetValue("t", "third", 1 / 3)
        db:SetValue("t", "long", 9007199254740993LL))");
    SQLite::Instance().SetValue("t", "float", 1.0f / 3);
    // Setting "text" twice updates its row in place, so it still comes first by id. Doubles are
    // written with 15 digits and floats with 7.
    EXPECT_THAT(Sql("SELECT value FROM t ORDER BY id"),
                ElementsAre("史", "1", "5", "0.333333333333333", "9007199254740993", "0.3333333"));
    Restart();
    // The type of the default decides how the text is read. 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, so it must come back as a 64-bit integer even when the default is a
    // plain 0.
    RunLua(R"(
        local db = SQLiteExtension.SQLite.Instance
        assert(db:GetValue("t", "text", "") == "史" and db:GetValue("t", "flag", false) == true)
        assert(db:GetValue("t", "third", 0) == 0.333333333333333)
        assert(db:GetValue("t", "long", 0LL) == 9007199254740993LL)
        db:SetValue("t", "exact", Halvork.Util.Long("1234567890123456"))
        assert(db:GetValue("t", "exact", 0) == 1234567890123456 and db:GetValue("t", "long", 0) == 9007199254740993LL)
        assert(db:GetValue("t", "none", 2.5) == 2.5 and db:GetValue("t", "none", nil) == nil)
        assert(not db:ContainKey("t", "none")))");
}

TEST_F(SqliteTest, NamesAndValuesAreNeverSql) {
    SQLite& db = SQLite::Instance();
    db.SetValue("keep", "k", "v");
    for (const std::string name : {"two words", "x\" (a); DROP TABLE keep; --", "", "{}?"}) {
        // The length of 8 is given explicitly because the value holds a zero byte, which would
        // otherwise end it after six characters.
        const std::string value("'); --\0x", 8);
        db.SetValue(name, "' OR 1=1 --", value);
        db.SetValue(name, "", "");
        EXPECT_EQ(db.GetValue(name, "' OR 1=1 --", ""), value);
        db.Delete(name, "' OR 1=1 --");
        EXPECT_FALSE(db.ContainKey(name, "' OR 1=1 --"));
        // An empty key with an empty value is a real entry, so the default is not used.
        EXPECT_EQ(db.GetValue(name, "", "absent"), "");
        db.DeleteTable(name);
        EXPECT_FALSE(db.ContainKey(name, ""));
        // After DeleteTable the entries are gone, yet asking for a key raises no error and the
        // table is listed under its exact name.
        EXPECT_THAT(Sql("SELECT name FROM sqlite_master"), Contains(name));
    }
    EXPECT_EQ(db.GetValue("keep", "k", ""), "v");
}

TEST_F(SqliteTest, ReadsWhatOtherDevicesStored) {
    SQLite& db = SQLite::Instance();
    db.CreateTable("t");
    // These rows imitate foreign data: a decimal comma, a word for a truth value, a NULL, and a
    // number above the int limit of 2147483647.
    Sql("INSERT INTO t (key, value) VALUES ('comma', '1,5E+20'), ('word', 'true'), ('null', NULL), ('big', "
        "3000000000)");
    EXPECT_EQ(db.GetValue("t", "comma", 0.0), 1.5e20);
    // The text "true" reads as false, since the store itself writes true as "1".
    EXPECT_FALSE(db.GetValue("t", "word", true));
    // A stored NULL gives no value at all, not the default, and is logged.
    EXPECT_EQ(db.GetValue("t", "null", "default"), std::nullopt);
    EXPECT_THAT(TakeLog(), Contains("SQLITE>>t   Key:null   是Null数据"));
    for (const char* key : {"comma", "word", "null", "big"}) {
        EXPECT_THAT(ErrorOf([&] { db.GetValue("t", key, 0); }), HasSubstr("not a number")) << key;
    }
}

TEST_F(SqliteTest, AFailureIsNeverReportedAsDone) {
    SQLite& db = SQLite::Instance();
    const auto write = [&] { db.SetValue("t", "k", 1); };
    db.CreateTable("t");
    // The trigger makes SQLite itself reject the insert. It needs the table to exist, hence
    // CreateTable first.
    Sql("CREATE TRIGGER refuse BEFORE INSERT ON t BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THAT(ErrorOf(write), HasSubstr("refused"));

    db.CloseDB();
    EXPECT_THAT(ErrorOf(write), HasSubstr("closed"));

    // The file is overwritten while the database is closed. Open accepts it, and the error appears
    // only at the first write, because SQLite reads the file's header late.
    WriteTextFile(dataFolder / "files/data.db", std::string(4096, 'x'));
    db.Open();
    EXPECT_THAT(ErrorOf(write), HasSubstr("not a database"));
}

}  // namespace
}  // namespace vantro
