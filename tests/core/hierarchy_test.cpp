/*
 * Checks the searches through a tree of transforms and the bounds of what is drawn beneath a node.
 * The search test loads a small scene in which names and tags occur twice, so that the path found
 * shows the order of the search. The bounds test builds its tree from quads and then leaves out
 * more and more of them.
 */
#include "core/util/hierarchy.h"

#include "engine/graphics/light.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "support/drawing_test.h"

namespace vantro {
namespace {

using HierarchyTest = DrawingTest;

std::vector<std::string> Paths(const std::vector<Transform*>& nodes) {
    std::vector<std::string> paths;
    for (const Transform* node : nodes) paths.push_back(node ? node->Path() : "none");
    return paths;
}

TEST_F(HierarchyTest, SearchesGoDepthFirstFromTheNodeItself) {
    AddSceneObjects(R"({"objects": [{"name": "A", "children": [
        {"name": "B", "active": false, "children": [{"name": "C", "tag": "Toy"}, {"name": "A"}]},
        {"name": "C", "tag": "Toy", "components": [{"type": "Light"}, {"type": "Light"}]}]}]})");
    Transform& root = Service<Scene>().Require("/A").GetTransform();
    Transform& deep = *root.Find("B/C");

    // The C below B is found before the C right below A, though B is inactive: depth goes before
    // nearness. Names are matched by case, and FindParent begins with the node itself. "*" finds
    // nothing here, yet stands for every node in FindDeepChildrenWithTag.
    EXPECT_THAT(Paths({FindDeepChild(root, "A"), FindDeepChild(root, "C"), FindDeepChild(root, "c"),
                       FindDeepChildWithTag(root, "Toy"), FindDeepChildWithTag(root, "*"), FindParent(deep, "C"),
                       FindParent(deep, "A"), FindParent(deep, "D")}),
                ElementsAre("/A", "/A/B/C", "none", "/A/B/C", "none", "/A/B/C", "/A", "none"));
    EXPECT_EQ(FindDeepChild(root.GetGameObject(), "C"), &deep.GetGameObject());
    EXPECT_THAT(Paths(FindDeepChildren(root, "A")), ElementsAre("/A", "/A/B/A"));
    EXPECT_THAT(Paths(FindDeepChildrenWithTag(root, "Toy")), ElementsAre("/A/B/C", "/A/C"));
    EXPECT_THAT(Paths(FindDeepChildrenWithTag(root, "*")), ElementsAre("/A", "/A/B", "/A/B/C", "/A/B/A", "/A/C"));
    // The node with two lights counts once.
    EXPECT_EQ(FindDeepChildren<Light>(root).size(), 1u);

    // This child has the empty name and tag that are asked for, and still neither search may find
    // it.
    GameObject::New("", &root).tag = "";
    EXPECT_EQ(FindDeepChild(root, ""), nullptr);
    EXPECT_THAT(FindDeepChildrenWithTag(root, ""), IsEmpty());
}

TEST_F(HierarchyTest, BoundsHoldWhatIsNotLeftOut) {
    Transform& root = GameObject::New("Root").GetTransform();
    const auto addChild = [&](const char* name, const Rect& area) -> MeshRenderer& {
        MeshRenderer& child = AddQuad(nullptr, area);
        child.SetName(name);
        child.GetTransform().SetParent(&root);
        return child;
    };
    addChild("Shadow", {0, 0, 2, 1});
    addChild("Lamp", {0, -3, 1, 1}).GetGameObject().AddComponent<Light>();
    addChild("Hidden", {9, 9, 1, 1}).GetGameObject().SetActive(false);
    addChild("Off", {9, 9, 1, 1}).SetEnabled(false);
    // Moved after the children are attached, so the bounds must be in world space.
    root.SetPosition({10, 0, 0});

    EXPECT_EQ(GetPrefabBounds(root), Bounds::FromCorners({10, -3, 0}, {12, 1, 0}));
    // Leaving out "Sha" drops Shadow by a part of its name. Lamp alone reaches from -3 to -2, but
    // the top is 0, as the root's own position (10, 0, 0) is always within the bounds.
    EXPECT_EQ(GetPrefabBounds(root, {"Sha"}), Bounds::FromCorners({10, -3, 0}, {11, 0, 0}));
    // With the light's object left out too, just that point remains, with no extent.
    EXPECT_EQ(GetPrefabBounds(root, {"Sha"}, {&TypeOf<Light>()}), (Bounds{{10, 0, 0}, {}}));
}

}  // namespace
}  // namespace vantro
