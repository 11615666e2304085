/*
 * Exercises the Lua host: where it finds bundles, what it starts with, which engine events it
 * passes on and what remains after it closes. A host comes up when LuaManager::Instance or a piece
 * of Lua first needs it, and EndHost closes and destroys it, so a test puts its bundles on disk
 * first and then lets a host read them. The folders, the platform and the configuration are shared
 * by all hosts of one test.
 */
#include "app/editor.h"
#include "core/lua/app_const.h"
#include "core/util/data_paths.h"
#include "engine/assets/asset_bundle.h"
#include "engine/base/profile.h"
#include "engine/io/zip.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene_file.h"
#include "lua_host/host_test.h"

namespace vantro {
namespace {

using LuaHost = HostTest;

std::vector<std::string> LoadedBundles() {
    std::vector<std::string> names;
    for (const AssetBundle* bundle : AssetBundle::Loaded()) names.push_back(bundle->Name());
    return names;
}

// The script prints its origin when it starts, so the log tells which copy was loaded.
std::string Panel(const std::string& origin) {
    return "local Panel = Class() function Panel:Start() print('" + origin + "') end return Panel";
}

TEST_F(LuaHost, EachPlatformReadsItsOwnCopyOfAScenesScripts) {
    const std::string writable = Service<Folders>().writable;
    // Unpacked before the bundles below are written, so that nothing from the archive can replace
    // them.
    ExtractZip(BuildPath("package/lua.zip"), writable);
    WriteBundle(packaged, "lua_game_panels", {{"Home", Panel("packaged")}});
    WriteBundle(writable, "lua_game_panels", {{"Home", Panel("writable")}});
    WriteTextFile(dataFolder / "sources/lua/Game/Panels/Home.lua", Panel("source"));
    EnterEditMode();
    Service<ContentSources>().folders.push_back(dataFolder / "sources");

    // editMode matters on the editor platform alone: there it selects the loose source file, while
    // Desktop and Android read the writable bundle even with it set. The script folder Game/Panels
    // corresponds to the bundle lua_game_panels.
    const std::tuple<Platform, bool, const char*> cases[] = {{Platform::Desktop, true, "writable"},
                                                             {Platform::Android, true, "writable"},
                                                             {Platform::Editor, false, "writable"},
                                                             {Platform::Editor, true, "source"}};
    for (const auto& [platform, editMode, origin] : cases) {
        Service<Profile>().platform = platform;
        Service<AppConst>().editMode = editMode;
        AddSceneObjects(R"({"objects": [{"components": [{"type": "LuaComponent", "luaPath": "Game/Panels/Home"}]}]})");
        Step();
        EXPECT_THAT(TakeLog(), ElementsAre(origin));
        // Without a new host, the next case would find the module already loaded from the previous
        // origin.
        EndHost();
    }
}

TEST_F(LuaHost, AFoldersBundleIsReadOnceWhenFirstNeededAndAgainByANewHost) {
    WriteBundle(packaged, "lua_shop", {{"Till", "return {price = 1}"}, {"Shelf", "return {price = 1}"}});
    LuaManager& host = LuaManager::Instance();
    EXPECT_EQ(host.Name(), "[LuaManager]");
    EXPECT_THAT(LoadedBundles(), ElementsAre("lua/lua.vantro3d", "lua/lua_math.vantro3d", "lua/lua_system.vantro3d",
                                             "lua/lua_comm.vantro3d"));

    // Slash and dot name the same module, and dofile takes the path with its extension. This is
    // the first use of lua_shop, and so the moment its bundle is read.
    EXPECT_TRUE(Eval<bool>("require('Shop/Till') == require('Shop.Till') and dofile('Shop/Till.lua').price == 1"));
    WriteBundle(packaged, "lua_shop", {{"Shelf", "return {price = 2}"}, {"New", ""}});
    // Shelf had not been required before the bundle was rewritten, yet it gives the old price: the
    // whole bundle was read on first use, not script by script.
    EXPECT_EQ(Eval<int>("require('Shop/Shelf').price"), 1);
    EXPECT_THAT(LuaError("require('Shop/New')"), HasSubstr("no script Shop/New.lua"));

    EndHost();
    EXPECT_THAT(LoadedBundles(), IsEmpty());
    EXPECT_EQ(Eval<int>("require('Shop/Shelf').price"), 2);
}

TEST_F(LuaHost, ThePackageServesOnlyBundlesThatTheWritableFolderLacks) {
    const std::string writable = Service<Folders>().writable;
    WriteBundle(packaged, "lua_extra", {{"A", "return 1"}});
    WriteBundle(packaged, "lua_torn", {{"A", "return 1"}});
    // A damaged bundle in the writable folder still hides the good packaged one. The script is
    // then missing; there is no falling back to the package.
    WriteTextFile(writable + "/lua/lua_torn.vantro3d", "not a bundle");
    EXPECT_EQ(Eval<int>("require('Extra/A')"), 1);
    EXPECT_THAT(LuaError("require('Torn/A')"), HasSubstr("no script"));
}

TEST_F(LuaHost, ReportsSingleSceneLoadsWhileOpen) {
    // This bundle takes the place of the built lua_comm, so Main and OnLevelWasLoaded are the
    // test's own. With print as the handler, the log shows the name of each scene reported.
    WriteBundle(packaged, "lua_comm", {{"Main", "function Main() print('main') end OnLevelWasLoaded = print"}});
    LuaManager& host = LuaManager::Instance();
    const auto& loaded = Service<SceneManager>().sceneLoaded;
    loaded.Raise("first", LoadSceneMode::Single);
    loaded.Raise("added", LoadSceneMode::Additive);
    host.Close();
    loaded.Raise("late", LoadSceneMode::Single);
    EXPECT_THAT(TakeLog(), ElementsAre("main", "first"));
    // Close shuts Lua down but keeps the manager object, so Instance returns the same host and
    // makes no second one.
    EXPECT_EQ(&LuaManager::Instance(), &host);
}

TEST_F(LuaHost, AnErrorInMainLeavesAHostWithoutBeats) {
    // The listener would raise on each beat. Main fails on its second line, after the listener was
    // added, so the single error expected below shows that the beats never started, although plain
    // evaluation still works.
    WriteBundle(packaged, "lua_comm", {{"Main", "UpdateBeat:AddListener(error)\nfunction Main() error('early') end"}});
    EXPECT_EQ(Eval<int>("1 + 1"), 2);
    Step(2);
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("Comm/Main.lua:2: early")));
}

TEST_F(LuaHost, ScriptsCallFunctionsAndHelpers) {
    // CallFunction returns its results as a table, so swapping 1 and 2 reads "21". A path that
    // runs through a function, as Pair.Swap.Deeper does, gives nil and a log line. GetType wants
    // the full name with its Halvork prefix and does not find the engine's Transform.
    RunLua(R"(
        local host, Helper = Halvork.LuaManager.Instance, Halvork.LuaHelper
        Pair = {Swap = function(a, b) return b, a end}
        assert(table.concat(host:CallFunction("Pair.Swap", 1, 2)) == "21")
        assert(host:CallFunction("Pair.Swap.Deeper") == nil)
        assert(Helper.GetType("Halvork.LuaComponent") == typeof(Halvork.LuaComponent))
        assert(not Helper.GetType("LuaComponent") and not Helper.GetType("VantroEngine.Transform"))
        Helper.OnCallLuaFunc("é", print)
        Helper.OnJsonCallFunc("é", print))");
    // The letter é is two bytes in UTF-8 but one character: the first helper logs the length 2,
    // the second the length 1. The first calls back before it logs, the second after.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Pair.Swap.Deeper"), "é", "OnCallLuaFunc length:>>2",
                                       "OnJsonCallback data:>>é lenght:>>1", "é"));
}

TEST_F(LuaHost, TheConfigurationIsReplacedWholeOrNotAtAll) {
    RunLua(R"(App = Halvork.AppConst App.SetConfig('{"wrapVersion": 7, "resVersion": 3, "prelaunch": true}'))");
    // wrapVersion is valid here, but the bad resVersion refuses the whole text, so the old 7 and 3
    // remain.
    EXPECT_NE(LuaError(R"(App.SetConfig('{"wrapVersion": 8, "resVersion": "x"}'))"), "");
    EXPECT_TRUE(Eval<bool>("App.wrapVersion == 7 and App.config.resVersion == 3 and App.isPrelaunch"));
    // Fields left out of the JSON go back to their defaults, such as 1 for resVersion, and do not
    // keep their earlier values.
    RunLua("App.SetConfig('{}')");
    EXPECT_THAT(TakeLog(), ElementsAre("wrapVersion:7     resVersion:3   isPrelaunch:True   testLocalUrl:False",
                                       "wrapVersion:0     resVersion:1   isPrelaunch:False   testLocalUrl:False"));
}

// A script's change to the configuration is kept, or refused with an error that leaves it as it was.
TEST_F(LuaHost, TheConfigurationChangesOnlyAsItIsTold) {
    struct Case {
        std::string change;
        const char* error;  // Empty where the change is kept.
        const char* after;  // wrapVersion, resVersion, testLocalUrl.
    };
    const auto set = [](const char* json) { return fmt::format("App.SetConfig('{}')", json); };
    // The cases run in order on one configuration, so each refused change must show the values of
    // the last one kept. 2^31 is 2147483648, one more than a 32-bit integer holds. 4.0 is accepted
    // as 4, while 1.5 is refused. The last case writes through held after a SetConfig and still
    // takes effect, so SetConfig must fill the existing object and not put another in its place.
    const Case cases[] = {
        {"held.wrapVersion = 9", "", "9 3 false"},
        {"App.config.testLocalUrl = true", "", "9 3 true"},
        {"held.wrapVersion = 9.5", "an integer", "9 3 true"},
        {"held.wrapVersion = '8'", "an integer", "9 3 true"},
        {"held.resVersion = 2^31", "an integer", "9 3 true"},
        {"held.testLocalUrl = 1", "must be boolean", "9 3 true"},
        {set(R"({"wrapVersion": 1.5})"), "Not valid JSON for a Config", "9 3 true"},
        {set(R"({"wrapVersion": "8"})"), "Not valid JSON for a Config", "9 3 true"},
        {set(R"({"resVersion": 2147483648})"), "Not valid JSON for a Config", "9 3 true"},
        {set(R"({"resVersion": 1e10})"), "Not valid JSON for a Config", "9 3 true"},
        {set(R"({"wrapVersion": true})"), "Not valid JSON for a Config", "9 3 true"},
        {set(R"({"testLocalUrl": 1})"), "Not valid JSON for a Config", "9 3 true"},
        {set(R"({"wrapVersion": 12, "resVersion": 4.0})"), "", "12 4 false"},
        {"held.wrapVersion = -2", "", "-2 4 false"},
    };
    RunLua(R"(App = Halvork.AppConst App.SetConfig('{"wrapVersion": 7, "resVersion": 3}') held = App.config)");
    for (const Case& one : cases) {
        SCOPED_TRACE(one.change);
        const std::string error = LuaError(one.change);
        // Needed beside the next check, since an empty substring is found in any error text.
        EXPECT_EQ(error.empty(), *one.error == '\0');
        EXPECT_THAT(error, HasSubstr(one.error));
        EXPECT_EQ(Eval<std::string>("('%d %d %s'):format(App.wrapVersion, App.resVersion, "
                                    "tostring(App.config.testLocalUrl))"),
                  one.after);
    }
}

TEST_F(LuaHost, AScriptMayCloseItsOwnHostAndRunOnToItsEnd) {
    const std::string close =
        "local host = Halvork.LuaManager.Instance; local state = host.Lua; host:Close() "
        "host:DoLuaString('error()') VantroEngine.Object.Destroy(host.gameObject) print('end')";
    // The host is closed from plain code, from a waiting thread and from a beat listener. In the
    // last two, an error() waits in the thread's next step or in the next listener, to be reached
    // if either outlives the close.
    for (const char* place : {"{}", "Thread.Start(function() Thread.WaitFrames(1) {} Thread.WaitFrames(1) error() end)",
                              "UpdateBeat:AddListener(function() {} end) UpdateBeat:AddListener(error)"}) {
        RunLua(fmt::format(fmt::runtime(place), close));
        Step(3);
        EXPECT_THAT(TakeLog(), ElementsAre("end")) << place;
        EXPECT_FALSE(LuaManager::IsInited());
    }
}

TEST_F(LuaHost, WhatAnOldHostLeftBehindIsHarmless) {
    GameObject& prop = GameObject::New("Prop");
    // Starts empty and then holds the globals of the previous, closed state. Either way the next
    // state must see nil when it is passed in.
    Table oldTable;
    std::vector<std::weak_ptr<LuaState>> states;
    for (int round = 0; round < 100; ++round) {
        DefineRecorder();
        AddScript(GameObject::New("Panel"), "Recorder");
        SetGlobal("prop", prop);
        SetGlobal("oldTable", oldTable);
        // Each round leaves behind a waiting thread, a running tween, a message listener and a
        // texture. The one Step that follows is shorter than the two frames the thread waits for,
        // so its work is still pending when the host ends.
        RunLua(R"(
            assert(oldTable == nil)
            local function late() print("late") end
            state, asset = Halvork.LuaManager.Instance.Lua, VantroEngine.Texture2D(2, 2)
            Thread.Start(function() Thread.WaitFrames(2) late() end)
            prop.transform:TweenScale(VantroEngine.Vector3.one, 0.1):OnComplete(late)
            Messenger.AddListener("tick", late))");
        oldTable = LuaManager::Instance().Lua()->Globals();
        states.push_back(LuaManager::Instance().Lua());
        Step();
        EndHost();
    }
    // This runs in a new host, whose event must not reach the hundred old listeners. The 0.2
    // seconds after it outlast the 0.1 second tweens.
    RunLua("Messenger.DispatchEvent('tick')");
    StepSeconds(0.2);

    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_TRUE(oldTable->Get(Value("prop")).IsNil());
    // Neither oldTable nor the unfinished tweens and listeners may keep a closed state alive.
    EXPECT_TRUE(std::ranges::all_of(states, &std::weak_ptr<LuaState>::expired));
    EXPECT_EQ(Service<ObjectStore>().Count(Service<Registry>().Require("Texture2D")), 0u);
}

}  // namespace
}  // namespace vantro
