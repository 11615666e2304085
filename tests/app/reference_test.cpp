// The script reference, as slime-reference writes it and as its check, which CI runs on docs/script-api.md, reads it.
#include "engine/io/files.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace vantro {
namespace {

class ReferenceTest : public testing::Test {
protected:
    void SetUp() override {
        Process writer({BuildPath("bin/slime-reference")});
        ASSERT_EQ(writer.Wait(), 0) << writer.Errors();
        reference = writer.Output();
    }

    // The check's exit status and what it says.
    std::pair<int, std::string> Check(const std::string& text) {
        WriteTextFile(folder / "reference.md", text);
        Process check({BuildPath("bin/slime-reference"), "--check", folder / "reference.md"});
        const int status = check.Wait();
        return {status, check.Errors()};
    }

    // The reference with the line `from` of the class's section replaced by `to`, or removed where `to` is empty.
    std::string Edited(const std::string& className, const std::string& from, const std::string& to) const {
        const size_t section = reference.find("\n## " + className + "\n");
        const size_t line = reference.find("\n" + from + "\n", section);
        EXPECT_NE(section, std::string::npos) << className;
        EXPECT_LT(line, reference.find("\n## ", section + 1)) << className << ": " << from;
        std::string edited = reference;
        return edited.replace(line + 1, from.size() + 1, to.empty() ? "" : to + "\n");
    }

    TemporaryFolder folder;
    std::string reference;
};

TEST_F(ReferenceTest, TheWrittenReferenceShowsAllThatScriptsReach) {
    EXPECT_EQ(Check(reference), std::make_pair(0, std::string()));
}

TEST_F(ReferenceTest, TheCheckFindsAMemberLeftOut) {
    const struct {
        const char* className;
        const char* from;
        const char* to;
        const char* complaint;
    } cases[] = {
        // Members of a base that has no section of its own.
        {"Halvork.LuaComponent", "assetsRef: Halvork.AssetsRef?", "", "Halvork.LuaComponent leaves out assetsRef\n"},
        {"Halvork.LuaBehaviour", "luaPath: text", "", "Halvork.LuaBehaviour leaves out luaPath\n"},
        // Without the link the base's members are nowhere to be found, and a link must lead somewhere.
        {"Halvork.LuaFenuComponent", "Extends [Halvork.LuaComponent](#halvorkluacomponent).", "",
         "Halvork.LuaFenuComponent leaves out CSCallLuaFun, CallLuaFun"},
        {"Halvork.LuaFenuComponent", "Extends [Halvork.LuaComponent](#halvorkluacomponent).",
         "Extends [Halvork.LuaComponent](#luacomponent).", "Halvork.LuaFenuComponent links to #luacomponent"},
        // A member of the base is missing from every class that extends it.
        {"VantroEngine.Component", "enabled: boolean", "", "Halvork.LuaFenuComponent leaves out enabled\n"},
        {"VantroEngine.Vector2", "## VantroEngine.Vector2", "", "VantroEngine.Vector2 has no section"},
    };
    for (const auto& [className, from, to, complaint] : cases) {
        const auto [status, errors] = Check(Edited(className, from, to));
        EXPECT_EQ(status, 1) << from;
        EXPECT_THAT(errors, HasSubstr(complaint)) << from;
    }
}

}  // namespace
}  // namespace vantro
