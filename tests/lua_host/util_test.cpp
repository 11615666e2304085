/*
 * Runs the utility functions that scripts see as Util, with most checks written in Lua, where
 * assert and pcall tell success from refusal. The fixture's constructor sets the globals folder,
 * Util and V before each test, and these live in the current host's state, so no test here ends
 * the host. Files go below the writable folder. Clock, platform and configuration are services
 * that a test sets before the calls that read them.
 */
#include "core/util/util_objects.h"
#include "engine/base/clock.h"
#include "engine/base/profile.h"
#include "engine/graphics/immediate.h"
#include "engine/graphics/light.h"
#include "engine/graphics/texture2d.h"
#include "lua_host/host_test.h"

namespace vantro {
namespace {

class ScriptUtil : public HostTest {
protected:
    ScriptUtil() {
        SetGlobal("folder", Service<Folders>().writable);
        RunLua("Util, V = Halvork.Util, VantroEngine");
    }
};

// Two events on a plain C++ object. Describe gives them the names under which Lua reaches them and
// Util.ClearEvents finds them.
struct Bell {
    Event<> onRing;
    Event<> onCrack;

    static void Describe(Description<Bell>& type) {
        type.Name("Bell").Event("onRing", &Bell::onRing);
        type.Event("onCrack", &Bell::onCrack);
    }
};

TEST_F(ScriptUtil, ConvertsValues) {
    // 1,234,500 microseconds are 1234.5 milliseconds, which GetTimeString gives as "1234", without
    // the fraction.
    Service<Clock>().startUtc = Clock::DateTime(std::chrono::microseconds(1'234'500));
    // Halves round to the even neighbour: Int turns 2.5 into 2 and 3.5 into 4, and Float, which
    // keeps two decimals, turns 0.125 into 0.12 and 0.375 into 0.38. 9007199254740993 is 2^53 + 1,
    // which a double cannot hold, so Long has to read the string directly. Fractions in strings,
    // numbers out of range and NaN raise an error. A malformed colour gives clear and an unknown
    // method gives nil.
    for (const char* truth : {
             "Util.Int(2.5) == 2 and Util.Int(3.5) == 4 and Util.Int(' -12 ') == -12 and Util.Int(true) == 1",
             "Util.Long('9007199254740993') == 9007199254740993LL",
             "not pcall(Util.Int, '1.5') and not pcall(Util.Int, 2^31) and not pcall(Util.Long, 0/0)",
             "('%.3f %.3f %.3f'):format(Util.Float(0.125), Util.Float('0.375'), Util.Float(1.005)) == '0.120 0.380 "
             "1.000'",
             "Util.Uid('a_b_c') == 'c' and Util.Uid('abc') == 'abc' and Util.Uid('abc_') == ''",
             "Util.md5('abc') == '900150983cd24fb0d6963f7d28e17f72'",
             "#Util.GUID() == 36 and Util.GetTimeString() == '1234'",
             "Util.ColorFromHex('F00') == V.Color(1, 0, 0, 1) and Util.ColorFromHex('nope') == V.Color.clear",
             "Util.CallMethod('math', 'max', {1, 5})[1] == 5 and Util.CallMethod('math', 'nope') == nil",
         }) {
        EXPECT_TRUE(Eval<bool>(truth)) << truth;
    }
}

TEST_F(ScriptUtil, WritesReadsAndDeletesFiles) {
    // The content is 150,000 bytes with zeros among them, so a write that stopped at a zero would
    // change the hash. WriteBytes creates the missing folders, while WriteFileText raises. Writing
    // "short" over the long file must also cut off the rest. A missing file reads as empty text
    // but makes md5file raise; a folder makes it return "" and log the line expected below.
    RunLua(R"(
        local file, content = folder .. "/a/b/file", ("\0\1\2"):rep(50000)
        Util.WriteBytes(file, content)
        assert(Util.md5file(file) == Util.md5(content))
        Util.WriteFileText(file, "short")
        assert(Util.GetFileText(file) == "short" and not pcall(Util.WriteFileText, folder .. "/none/file", ""))

        assert(not pcall(Util.DeleteDirectory, folder .. "/a", false) and not pcall(Util.DeleteFile, folder .. "/a"))
        assert(not pcall(Util.DeleteDirectory, file, true) and Util.md5file(folder) == "")
        Util.DeleteFile(file)
        assert(Util.GetFileText(file) == "" and not pcall(Util.md5file, file))
        Util.DeleteDirectory(folder .. "/a", true)
        assert(not Util.HaveDirectory(folder .. "/a") and Util.HaveDirectory(folder)))");
    EXPECT_THAT(TakeLog(), ElementsAre(testing::StartsWith("md5file() fail, error:")));
}

TEST_F(ScriptUtil, PathsFollowThePlatform) {
    const std::string writable = Service<Folders>().writable;
    // The platform stays set after the call, and the three paths are evaluated anew for each.
    const auto pathsOn = [](Platform platform) {
        Service<Profile>().platform = platform;
        return Eval<std::vector<std::string>>("{Util.DataPath, Util.GetRelativePath(), Util.AppContentPath()}");
    };
    EXPECT_THAT(pathsOn(Platform::Desktop), ElementsAre(packaged + "/", "file://" + packaged + "/", packaged + "/"));
    // On Android the data lies in the writable folder, while the packaged content is addressed
    // inside the archive.
    EXPECT_THAT(pathsOn(Platform::Android),
                ElementsAre(writable + "/", "file:///" + writable + "/", "jar:file://" + packaged + "!/assets/"));
}

TEST_F(ScriptUtil, FindsAndClearsObjects) {
    Transform& shelf = GameObject::New("Shelf").GetTransform();
    Transform& jar = GameObject::New("Jar", &shelf).GetTransform();
    GameObject& lid = Spawn<Light>("Lid", &jar).GetGameObject();
    lid.AddComponent<Light>();
    // Lid already carries two lights. AddAnew removes both and adds one, and after a Step the new
    // one is all that is left.
    Light& fresh = AddAnew<Light>(lid);
    Step();
    EXPECT_THAT(lid.GetComponents<Light>(), ElementsAre(GetOfChild<Light>(&shelf, "Jar/Lid")));
    EXPECT_TRUE(fresh.IsAlive());

    SetGlobal("shelf", shelf);
    SetGlobal("box", GameObject::New("Box", &shelf));
    // Peer starts from the object's parent, so Box reaches Jar/Lid beside it. Child looks one
    // level down unless given a path, and so does not find Lid by name alone. ClearChild destroys
    // at the end of the frame: the count is still 2 here and 0 after the Step.
    RunLua(R"(
        assert(Util.Peer(box, "Jar/Lid").name == "Lid" and Util.Child(shelf, "Box") == box)
        assert(Util.Child(shelf, "Lid") == nil and not pcall(Util.Peer, shelf, "Box") and not pcall(Util.Child, nil, "x"))
        Util.ClearChild(shelf)
        assert(shelf.childCount == 2))");
    Step();
    EXPECT_EQ(shelf.ChildCount(), 0);
}

TEST_F(ScriptUtil, ClearsEventsByName) {
    const auto bell = std::make_shared<Bell>();
    SetGlobal("bell", bell);
    RunLua("bell.onRing:AddListener(print) bell.onCrack:AddListener(print) Util.ClearEvents(bell, 'onRing')");
    EXPECT_EQ(bell->onRing.Count(), 0u);
    EXPECT_EQ(bell->onCrack.Count(), 1u);
    // A nil object is accepted and ignored.
    RunLua("Util.ClearAllEvents(nil) Util.ClearAllEvents(bell)");
    EXPECT_EQ(bell->onCrack.Count(), 0u);
}

TEST_F(ScriptUtil, TexturesGoToFilesAndBack) {
    const auto picture = Create<Texture2D>(4, 2);
    picture->SetPixel(3, 1, {1, 0, 0, 1});
    picture->Apply();
    const auto target = Create<RenderTexture>(4, 2);
    Blit(*picture, *target);
    SetGlobal("target", target);
    // The rectangle's width of 2.9 is cut to 2, so the part holds columns 2 and 3 of row 1, and
    // the red pixel (3, 1) lands at (1, 0). Passing true to LoadTexture2D gives a texture whose
    // size is known but whose pixels cannot be read. A file that is no image, or is missing, gives
    // nil.
    RunLua(R"(
        local red = V.Color(1, 0, 0, 1)
        Util.SaveRenderTexture(folder .. "/whole.png", target)
        Util.SaveTexture2D(folder .. "/part.png", Util.RenderTextureToTexture2D(target, V.Rect(2, 1, 2.9, 1)))
        local whole, part = Util.LoadTexture2D("whole.png", false), Util.LoadTexture2D("part.png", false)
        assert(whole:GetPixel(3, 1) == red and whole:GetPixel(3, 0) == V.Color.clear)
        assert(part.width == 2 and part:GetPixel(1, 0) == red)

        local locked = Util.LoadTexture2D("whole.png", true)
        assert(locked.width == 4 and not pcall(locked.GetPixel, locked, 0, 0))
        Util.WriteFileText(folder .. "/text.png", "no image")
        assert(Util.LoadTexture2D("text.png", false) == nil and Util.LoadTexture2D("missing.png", false) == nil))");
}

TEST_F(ScriptUtil, TellsThePlatformAndTheLaunchSwitches) {
    RunLua(R"(
        App = Halvork.AppConst
        assert(App.appName == "mainapp" and App.appKey == "com.Ornib.mainapp" and App.LuaTempDir == "tempDir")
        assert(App.ExtName == ".vantro3d" and App.AssetDir == "StreamingAssets")
        assert(App.IsLocalUpdate and App.DebugMode and not App.UpdateMode and Util.CheckEnvironment())
        App.editMode = true)");
    // The answers follow the order of the arguments to format below. editMode is on throughout,
    // yet IsRuningInEditor is true on the editor platform alone, where LuaBundleMode turns false
    // and CheckRuntimeFile gives -1.
    for (const auto& [platform, answers] : {std::pair(Platform::Desktop, "false false false false false true 0"),
                                            {Platform::Android, "true true false false false true 0"},
                                            {Platform::Ios, "true false true false false true 0"},
                                            {Platform::Editor, "false false false true true false -1"}}) {
        Service<Profile>().platform = platform;
        EXPECT_EQ(Eval<std::string>(R"(("%s %s %s %s %s %s %d"):format(Util.IsMobile(), Util.IsAndroid(), Util.IsIOS(),
                      Util.IsEditor(), App.IsRuningInEditor, App.LuaBundleMode, Util.CheckRuntimeFile()))"),
                  answers);
    }
}

TEST_F(ScriptUtil, ClearMemoryCollectsTheScriptsGarbage) {
    // Nothing but a weak reference holds the inner table, so it disappears only if ClearMemory
    // really runs a collection.
    RunLua(R"(
        local weak = setmetatable({{}}, {__mode = "v"})
        Util.ClearMemory()
        assert(weak[1] == nil))");
}

}  // namespace
}  // namespace vantro
