/*
 * Drops a box from a breaking joint through a trigger onto a floor, once with flat and once with
 * solid physics, and checks which callbacks a Lua script hears. `BuildScene` registers the
 * script's module before it adds the objects that name it. The callbacks append to the global
 * `heard`, and a test may define `Act` to interfere from inside a callback.
 */
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "support/lua.h"

namespace vantro {
namespace {

// The parameter is the suffix of the class and function names: "2D", or nothing for 3D.
class ContactTest : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    // A box that hangs from a joint too weak for it, above a trigger and a floor.
    void BuildScene() {
        // `__index` answers a lookup of any name with a function that knows that name, so
        // callbacks need no list. Equal neighbours in `heard` are merged, since a Stay comes again
        // with each step. `Act` is looked up at each call, so it can be defined after the scene is
        // built.
        DefineModule("Faller", R"(
            heard = {}
            local function Hear(_, name) return function(_, what)
                local other = type(what) == 'userdata' and ' ' .. what.gameObject.name or ''
                if name:find('^On[CTJ]') and heard[#heard] ~= name .. other then heard[#heard + 1] = name .. other end
                if Act then Act(name, what) end
            end end
            return {New = function() return setmetatable({}, {__index = Hear}) end})");
        // The collider and joint names use the bare suffix, but the script component's name says
        // "3D" where the suffix is empty.
        AddSceneObjects(fmt::format(R"({{"objects": [
            {{"name": "Box", "position": [0, 4], "components": [{{"type": "BoxCollider{0}"}},
                {{"type": "FixedJoint{0}", "breakForce": 20}}, {{"type": "LuaCollision{1}Component", "luaPath": "Faller"}}]}},
            {{"name": "Cloud", "position": [0, 2.5], "components": [{{"type": "BoxCollider{0}", "isTrigger": true}}]}},
            {{"name": "Floor", "scale": [9, 1, 9], "components": [{{"type": "BoxCollider{0}"}}]}}]}})",
                                    GetParam(), GetParam().empty() ? "3D" : "2D"));
        RunLua("box = VantroEngine.GameObject.Find('Box') body = box:GetComponent('Rigidbody" + GetParam() + "')");
        // The move comes before the first step, and the joint must then hold the box at 5, not at
        // the 4 of the scene data.
        RunLua("box.transform.position = VantroEngine.Vector3(0, 5, 0)");
    }

    // `other` brings its own leading space, as in "OnTriggerEnter2D Cloud".
    static std::string On(const char* event, const char* other) {
        return fmt::format("On{}{}{}", event, GetParam(), other);
    }
};

TEST_P(ContactTest, AFallingBoxHearsOfEveryContact) {
    BuildScene();
    StepSeconds(0.5);
    EXPECT_NEAR(Eval<float>("box.transform.position.y"), 5, 0.05f);

    // With gravity near 9.8 a mass of 5 weighs about 49, more than the joint's 20, while a mass of
    // 1 stays below it.
    RunLua("body.mass = 5");
    StepSeconds(3);
    // The floor's top is at 0.5 and the box is 1 high, so its centre rests at 1.
    EXPECT_NEAR(Eval<float>("box.transform.position.y"), 1, 0.05f);
    // A slight upward pull lifts the box off the floor by about 0.25 in half a second. Its top,
    // then near 1.75, stays below the cloud's lower edge at 2, so no second trigger is heard.
    RunLua("body.gravityScale = -0.2");
    StepSeconds(0.5);
    EXPECT_THAT(Eval<std::vector<std::string>>("heard"),
                ElementsAre(HasSubstr(On("JointBreak", "")), On("TriggerEnter", " Cloud"), On("TriggerStay", " Cloud"),
                            On("TriggerExit", " Cloud"), On("CollisionEnter", " Floor"), On("CollisionStay", " Floor"),
                            On("CollisionExit", " Floor")));
}

TEST_P(ContactTest, ACallbackMayDeactivateOrDestroyEitherSide) {
    BuildScene();
    // Both changes happen while the physics is reporting the contact. The names are matched in
    // part, so the same script fits both suffixes.
    RunLua(R"(body.mass = 5
              function Act(name, what)
                  if name:find('TriggerEnter') then VantroEngine.Object.Destroy(what.gameObject) end
                  if name:find('CollisionEnter') then box:SetActive(false) end
              end)");
    StepSeconds(3);
    // Nothing may be heard after the box is switched off, neither a Stay nor an Exit.
    EXPECT_EQ(Eval<std::string>("heard[#heard]"), On("CollisionEnter", " Floor"));
    EXPECT_EQ(Service<Scene>().Find("Cloud"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(FlatAndSolid, ContactTest, testing::Values("2D", ""));

}  // namespace
}  // namespace vantro
