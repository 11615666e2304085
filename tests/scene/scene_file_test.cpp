/*
 * Loads scene text and templates and checks that references, inherited settings and errors come
 * out right. Loading is all or nothing: objects are built and their fields set before a callback
 * runs, and a mistake leaves neither objects nor journal entries. The fixture registers `Probe`,
 * whose fields take a colour, a reference to another probe and a list of places.
 */
#include "engine/scene/scene_file.h"

#include "engine/reflect/registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace vantro {
namespace {

class SceneFileTest : public EngineTest {
protected:
    // The scene text can name `Probe` only once it is registered.
    SceneFileTest() { Service<Registry>().Add<Probe>(); }

    static Probe& ProbeOf(const char* path) { return Service<Scene>().Require(path).RequireComponent<Probe>(); }
};

TEST_F(SceneFileTest, EverythingExistsAndIsSetBeforeAnythingWakes) {
    // A comes first in the text and refers to C, which is written later. Its `Awake` must already
    // find the reference resolved and C's colour set.
    Probe::On("A.Awake", [](Probe& self) { EXPECT_EQ(self.other->tint, (Color{1, 0, 0, 1})); });
    AddSceneObjects(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "enabled": true, "other": "/B/C"}]},
        {"name": "B", "layer": "UI", "position": [1, 2], "children": [
            {"name": "C", "components": [{"type": "Probe", "tint": "#F00", "enabled": false}]}]}]})");
    // C is disabled, so it wakes but gets no `OnEnable`.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.Awake", "A.OnEnable", "C.Awake"));
    // A position of two numbers leaves z at 0. C has neither position nor layer of its own and
    // takes both from B.
    EXPECT_EQ(ProbeOf("B/C").GetTransform().Position(), Vector3(1, 2, 0));
    EXPECT_EQ(ProbeOf("C").GetGameObject().Layer(), 5);
}

TEST_F(SceneFileTest, AMistakeIsNamedAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": [{"type": "Prope"}])", "/B: There is no class named \"Prope\""},
        {R"("components": [{"type": "Probe", "tnit": 1}])", "/B: Probe has no field \"tnit\""},
        {R"("components": [{"type": "Probe", "tint": "red"}])", "/B: tint: \"red\" is not a colour"},
        {R"("components": [{"type": "Probe", "other": "Gone"}])", "/B: other: there is no object \"Gone\""},
        {R"("layer": "Attic")", "/B: there is no layer \"Attic\""},
        {R"("children": [7])", "An object must be written as"},
        {R"("active": )", "Invalid JSON"},
    };
    for (const auto& [keys, message] : cases) {
        // A valid object A precedes the faulty B, so an empty scene afterwards shows that the good
        // part was withdrawn too. The keys are pasted into B, and the unfinished "active" leaves
        // the whole text invalid.
        const std::string file = R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}, {"name": "B", )";
        EXPECT_THAT(ErrorOf([&] { AddSceneObjects(file + keys + "}]}"); }), HasSubstr(message));
        EXPECT_THAT(Service<Scene>().Roots(), IsEmpty());
        EXPECT_THAT(Probe::TakeJournal(), IsEmpty());
    }
}

TEST_F(SceneFileTest, ACopyOfATemplateRefersIntoItself) {
    GameObject& original = ReadTemplateFile(R"({"name": "A", "components": [{"type": "Probe", "places": ["B"]}],
                                                "children": [{"name": "B", "active": false}]})");
    Probe& outside = Spawn<Probe>("Outside");
    original.RequireComponent<Probe>().other = &outside;
    // A template is not part of the scene, so a search by name must not find it.
    EXPECT_EQ(Service<Scene>().Find("A"), nullptr);

    Probe& copy = Instantiate(original).RequireComponent<Probe>();
    EXPECT_THAT(Probe::TakeJournal(), Contains("A(Clone).Awake"));
    // A reference to something outside the template is kept as it is.
    EXPECT_EQ(copy.other, &outside);
    // A reference to something inside is redirected to the matching child of the copy, not left on
    // the template's own B.
    EXPECT_THAT(copy.places, ElementsAre(&copy.GetTransform().GetChild(0)));
    EXPECT_FALSE(copy.places[0]->GetGameObject().IsActiveSelf());
}

}  // namespace
}  // namespace vantro
