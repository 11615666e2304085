/*
 * Checks that preferences survive restarts with their types, that unreadable files are kept aside,
 * and that failed writes lose nothing. Restart stands for a new run of the game, in which the
 * values have to come from the JSON file again.
 */
#include "engine/io/preferences.h"

#include <filesystem>

#include "engine/io/files.h"
#include "support/lua.h"

namespace vantro {
namespace {

class PreferencesTest : public EngineTest {
protected:
    const std::string file = dataFolder / "files/preferences.json";
};

TEST_F(PreferencesTest, ValuesKeepTheirKindFromRunToRun) {
    // The float 2 is a whole number on purpose: after the restart it must still be a float, so
    // GetInt returns its default of 7.
    RunLua(R"(
        local prefs = VantroEngine.PlayerPrefs
        prefs.SetInt("level", -3) prefs.SetFloat("squish", 2) prefs.SetString("name", "史\"") prefs.SetInt("gone", 1)
        prefs.DeleteKey("gone"))");
    // The refused NaN leaves the stored 2 in place, as the check after the restart shows.
    EXPECT_THAT(LuaError("VantroEngine.PlayerPrefs.SetFloat('squish', 0/0)"), HasSubstr("squish"));
    Restart();
    RunLua(R"(
        local prefs = VantroEngine.PlayerPrefs
        assert(prefs.GetInt("level") == -3 and prefs.GetFloat("squish") == 2 and prefs.GetString("name") == "史\"")
        assert(prefs.GetInt("squish", 7) == 7 and prefs.GetString("level") == "" and not prefs.HasKey("gone")))");
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAside) {
    // One bad entry condemns the whole file: in the third case "level" is readable, but the nested
    // object is not a valid value. Each file gets a new ending, so earlier ones are not
    // overwritten.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"level": 3, "na)", ".damaged"}, {"[1]", ".damaged2"}, {R"({"level": 3, "z": {}})", ".damaged3"}};
    for (const auto& [text, ending] : cases) {
        WriteTextFile(file, text);
        Restart();
        EXPECT_FALSE(Service<Preferences>().HasKey("level"));
        // Setting a value writes a fresh file, which must not touch the one set aside.
        Service<Preferences>().SetInt("level", 1);
        EXPECT_EQ(ReadTextFile(file + ending), text);
    }
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndMadeUpFor) {
    Preferences& preferences = Service<Preferences>();
    // A folder that is not empty cannot be replaced by a file, so writing fails. SetInt only logs
    // this and keeps the value in memory, while Save throws.
    CreateFolder(file + "/in the way");
    preferences.SetInt("level", 3);
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("Cannot write")));
    EXPECT_THAT(ErrorOf([&] { preferences.Save(); }), HasSubstr("Cannot write"));

    std::filesystem::remove_all(file);
    preferences.Save();
    Restart();
    EXPECT_EQ(Service<Preferences>().GetInt("level"), 3);
}

}  // namespace
}  // namespace vantro
