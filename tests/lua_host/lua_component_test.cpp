/*
 * Checks how Lua components and behaviours pass engine events and direct calls on to their
 * scripts. A test supplies its script as a module, recorder or bundle before it adds the
 * component, runs frames with Step, and then compares what the script recorded, printed or raised
 * with the expected list. TakeCalls and TakeLog empty what they return, so the point at which they
 * are called matters. Some tests close the host while the component still lives.
 */
#include "core/lua/lua_animator_component.h"
#include "core/lua/lua_behaviour.h"
#include "core/lua/lua_render_component.h"
#include "engine/base/profile.h"
#include "engine/graphics/camera.h"
#include "engine/scene/frame.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "lua_host/host_test.h"

namespace vantro {
namespace {

using LuaBridge = HostTest;

TEST_F(LuaBridge, AnInstanceHearsOfItsComponentsWholeLife) {
    DefineRecorder();
    LuaComponent& script = AddScript(GameObject::New("Panel"), "Recorder");
    Step(2);
    Service<Scene>().NotifyFocus(false);
    Service<Scene>().NotifyPause(true);
    SetGlobal("script", script);
    // A string names the method to call, while a game object is handed to OnClickItem;
    // CSCallLuaFun hands its text to OnCSCall.
    RunLua("script:CallLuaFun('Wave') script:CallLuaFun(script.gameObject) script:CSCallLuaFun('link')");
    DestroyImmediate(&script);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Awake Panel (VantroEngine.GameObject) nil", "OnEnable", "Start",
                            "OnApplicationFocus false", "OnApplicationPause true", "Wave",
                            "OnClickItem Panel (VantroEngine.GameObject)", "OnCSCall link", "OnDisable", "OnDestroy"));
}

TEST_F(LuaBridge, WhatTheScriptYieldsDecidesTheTable) {
    struct Case {
        const char* source;
        bool asModule;
        const char* kind;  // The field "kind" of the component's table; null for no table.
        bool fails;
    };
    // With asModule the table comes from what the file returns, otherwise from the global Home,
    // the last part of the path Panels/Home. A module without New, or a New that returns nothing,
    // gives no table and no error. When New raises, the module itself stays as the table; when
    // Awake raises, the instance does.
    const Case cases[] = {
        {"return {New = function() return {kind = 'instance'} end}", true, "instance", false},
        {"Home = {New = function() return {kind = 'instance'} end}", false, "instance", false},
        {"return {New = function() return {} end}", false, nullptr, false},
        {"return {}", true, nullptr, false},
        {"return {New = function() end}", true, nullptr, false},
        {"error('loading')", true, nullptr, true},
        {"return {kind = 'module', New = error}", true, "module", true},
        {"return {New = function() return {kind = 'instance', Awake = error} end}", true, "instance", true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.source);
        WriteBundle(packaged, "lua_panels", {{"Home", one.source}});
        GameObject& object = GameObject::New("Panel");
        // Kept inactive until useRequireLua is set, because activation is what starts the script.
        object.SetActive(false);
        LuaComponent& script = AddScript(object, "Panels/Home");
        script.useRequireLua = one.asModule;
        object.SetActive(true);
        Step();

        ASSERT_EQ(script.LuaTable() != nullptr, one.kind != nullptr);
        EXPECT_EQ(one.kind ? script.LuaTable()->Get(Value("kind")).Text() : "", one.kind ? one.kind : "");
        EXPECT_EQ(TakeUncaught().size(), one.fails ? 1u : 0u);
        // The next case needs a new host: it must read the rewritten bundle, and the third case
        // must not find the global Home that the second one left.
        EndHost();
    }
}

TEST_F(LuaBridge, AMissingFunctionIsAWarningUntilTheHostCloses) {
    DefineModule("Mute", "return Class()");
    LuaComponent& script = AddScript(GameObject::New("Panel"), "Mute");
    script.CallLuaFun("Sing");
    script.CSCallLuaFun("x");
    // Closing drops the component's table, so the call that follows neither warns nor fails and
    // the log keeps two lines.
    LuaManager::Instance().Close();
    script.CallLuaFun("Sing");
    EXPECT_THAT(TakeLog(), ElementsAre("Mute.lua中不能找到Sing方法", "Mute.lua中不能找到OnCSCall方法"));
    EXPECT_EQ(script.LuaTable(), nullptr);
}

TEST_F(LuaBridge, ScenesAndCopiesHandTheirOwnReferencesToScriptsThatFindEachOther) {
    DefineModule("Door", "return Class()");
    DefineModule("House", R"(
        local House = Class()
        function House:Awake(_, assets) self.assets = assets end
        return House)");
    AddSceneObjects(R"({"objects": [{"name": "House", "children": [{"name": "Roof"}], "components": [
        {"type": "LuaComponent"},
        {"type": "LuaComponent", "luaPath": "Door"},
        {"type": "LuaComponent", "luaPath": "House", "assetsRef": {"gameObjects": ["Roof"], "values": ["red"]}}]}]})");
    SetGlobal("copy", Instantiate(Service<Scene>().Require("House")));
    // The first asset must be the Roof under the copy, not the one under the original House, so
    // references inside a copied tree are redirected. Door was given no assets and sees nil, and a
    // class that no component uses finds nothing.
    RunLua(R"(
        local assets = Halvork.LuaComponent.Get(copy, require("House")).assets
        assert(assets.gameObjects[1].transform.parent == copy.transform and assets.values[1] == "red")
        assert(Halvork.LuaComponent.Get(copy, require("Door")).assets == nil)
        assert(Halvork.LuaComponent.Get(copy, Class()) == nil))");
}

TEST_F(LuaBridge, ABehaviourCallsTheGlobalTableNamedAfterItsFile) {
    // The metatable answers any name with a function that prints the name and its arguments, so
    // every call that reaches the table shows in the log. NotifyPause below leaves no line there.
    DefineModule("Panels/Home",
                 "Home = setmetatable({}, {__index = function(_, name)"
                 "    return function(...) print(name, ...) end end})");
    LuaBehaviour& script = AddScript<LuaBehaviour>(GameObject::New("Panel"), "Panels/Home");
    Step();
    Service<Scene>().NotifyPause(true);
    script.CSCallLuaFun("link");
    script.SetEnabled(false);
    // With the host gone first, destroying the component logs no OnDestroy and does not bring up a
    // new host.
    EndHost();
    DestroyImmediate(&script);
    EXPECT_THAT(TakeLog(), ElementsAre("Awake\tPanel (VantroEngine.GameObject)\tnil", "OnEnable", "Start",
                                       "OnCSCall\tlink", "OnDisable"));
    EXPECT_FALSE(LuaManager::IsInited());
}

TEST_F(LuaBridge, AnimatorsAndCamerasReachTheirForwarders) {
    Service<Screen>() = {8, 8};
    DefineRecorder();
    GameObject& puppet = GameObject::New("Puppet");
    AddScript<LuaAnimatorComponent>(puppet, "Recorder");
    Animator& animator = puppet.AddComponent<Animator>();
    animator.states = {{"Idle"}};
    animator.ikPass = true;
    AddScript<LuaRenderComponent>(Spawn<Camera>().GetGameObject(), "Recorder");
    Step();
    // Discards the calls made while starting, so that the list below is that of one frame.
    TakeCalls();

    Service<Frame>().Run(frameTime);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("OnAnimatorMove", "OnAnimatorIK 0", "OnPreCull", "OnPreRender", "OnRenderObject",
                            "OnPostRender", testing::MatchesRegex("OnRenderImage.*RenderTexture.*RenderTexture.")));
}

}  // namespace
}  // namespace vantro
