/*
 * Checks which colliders the 2D queries and the 3D raycast find in small scenes whose geometry can
 * be worked out by hand. Many probes lie just inside or just outside an edge, so a shape that was
 * only approximated would fail. The 2D answers are compared as joined names, which tests their
 * order as well.
 */
#include "engine/physics/queries_2d.h"
#include "engine/physics/raycast.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "support/engine_test.h"

namespace vantro {
namespace {

using QueryTest = EngineTest;

std::string NamesOf(const std::vector<Collider2D*>& colliders) {
    std::string names;
    for (const Collider2D* collider : colliders) names += collider->Name();
    return names;
}

TEST_F(QueryTest, FlatQueriesFindExactShapesNearestFirst) {
    // Turned by 45 degrees, B reaches sqrt(2) = 1.414 up the y axis. C's scale doubles its offset
    // to 0.5. X lies at the origin too, but one box is disabled and the other has no size, so it
    // must not turn up.
    AddSceneObjects(R"({"objects": [
        {"name": "B", "position": [0, 0, 2], "rotation": [0, 0, 45], "components": [{"type": "BoxCollider2D", "size": [2, 2]}]},
        {"name": "C", "layer": "UI", "scale": [2, 2, 1], "components": [{"type": "CircleCollider2D", "offset": [0.25, 0]}]},
        {"name": "U", "position": [10, 0], "components": [{"type": "PolygonCollider2D",
            "points": [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]]}]},
        {"name": "X", "components": [{"type": "BoxCollider2D", "enabled": false}, {"type": "BoxCollider2D", "size": [0, 0]}]}]})");
    EXPECT_EQ(NamesOf(OverlapPointAll({0, 0})), "CB");
    EXPECT_EQ(NamesOf(OverlapPointAll({0, 0}, {.layerMask = 1})), "B");
    EXPECT_EQ(NamesOf(OverlapPointAll({0, 0}, {.maxDepth = 1})), "C");
    EXPECT_EQ(NamesOf(OverlapPointAll({0, 1.41f})), "B");
    EXPECT_EQ(NamesOf(OverlapPointAll({0, 1.42f})), "");
    EXPECT_EQ(NamesOf(OverlapPointAll({1.49f, 0})), "C");
    EXPECT_EQ(NamesOf(OverlapPointAll({12.5f, 2})), "U");
    // The notch of the U runs from x = 11 to 12, so its middle is 0.5 from either arm.
    EXPECT_EQ(NamesOf(OverlapCircleAll({11.5f, 2}, 0.49f)), "");
    EXPECT_EQ(NamesOf(OverlapCircleAll({11.5f, 2}, 0.51f)), "U");
    EXPECT_EQ(NamesOf(OverlapBoxAll({11.5f, 2}, {0.2f, 1.5f}, 0)), "");
    EXPECT_EQ(NamesOf(OverlapBoxAll({11.5f, 2}, {0.2f, 1.5f}, 90)), "U");
    EXPECT_EQ(OverlapPoint({NAN, 0}), nullptr);
}

TEST_F(QueryTest, ARayGivesTheNearestFrontFacesTextureCoordinate) {
    auto& sheet = Spawn<MeshCollider>("Sheet");
    sheet.sharedMesh = Mesh::Quad({-1, -1, 2, 2});
    sheet.GetTransform().SetLocalScale({2, 1, 1});
    Spawn<SphereCollider>("Ball").GetTransform().SetPosition({0, 0, -2});

    const auto hit = Raycast({{1, -0.5f, -10}});
    ASSERT_TRUE(hit);
    // Scaled, the sheet spans x from -2 to 2: (1 + 2) / 4 = 0.75, and for y (-0.5 + 1) / 2 = 0.25.
    EXPECT_THAT(hit->textureCoord, IsNear(Vector2(0.75f, 0.25f), 1e-3f));
    EXPECT_EQ(Raycast({{0, 0, -10}}).value().collider->Name(), "Ball");
    EXPECT_FALSE(Raycast({{3, 0, -10}}));
    // From behind, the ray meets the sheet's back face, which is no hit.
    EXPECT_FALSE(Raycast({{1, 0, 10}, {0, 0, -1}}));
}

}  // namespace
}  // namespace vantro
