/*
 * Checks the finer mesh that a SlimeSkin lays over a coarse sheet: its outline and texture
 * coordinates, the vertex colours that mark bubbles and hollows, and the sheets it declines.
 * SkinOver builds a sheet from a grid and passes it to the skin, which returns a mesh, or null
 * when it declines. The sheet and the skin live in the fixture, so a test can alter the sheet
 * afterwards and call Over again.
 */
#include "engine/reflect/describe.h"
#include "engine/reflect/object_store.h"
#include "slime/hosts/slime_skin.h"
#include "support/engine_test.h"

namespace vantro {
namespace {

class SkinTest : public EngineTest {
protected:
    // A flat sheet of cells 1 wide, whose middle vertex stands out by `height`.
    Mesh* SkinOver(const SlimeGrid& grid, float height) {
        std::vector<Vector3> vertices;
        for (const Vector2& uv : grid.TextureCoordinates())
            vertices.emplace_back((uv - 0.5f) * Vector2(grid.xSize, grid.ySize), 0);
        // Outwards is negative z, so a negative height makes a dent.
        vertices[grid.vi(grid.Middle().x, grid.Middle().y)].z = -height;
        sheet->SetVertices(vertices);
        sheet->SetUvs(grid.TextureCoordinates());
        sheet->SetTriangles(grid.Triangles());
        sheet->RecalculateNormals();
        return skin.Over(*sheet, grid);
    }

    Ref<Mesh> sheet = Create<Mesh>();
    SlimeSkin skin;
};

TEST_F(SkinTest, ItCoversTheSheetExactlyAndKeepsTheTextureInPlace) {
    // The second grid is the smallest, a single cell; the third is long and narrow.
    for (const SlimeGrid& grid : {SlimeGrid{9, 5, 8, 4}, SlimeGrid{2, 2, 1, 1}, SlimeGrid{3, 64, 2, 63}}) {
        const Mesh* fine = SkinOver(grid, 0);
        ASSERT_TRUE(fine && fine->IsDrawable());
        EXPECT_GT(fine->VertexCount(), sheet->VertexCount());
        EXPECT_LT(glm::distance(fine->Vertices().front(), sheet->Vertices().front()), 1e-4f);
        EXPECT_LT(glm::distance(fine->Vertices().back(), sheet->Vertices().back()), 1e-4f);
        for (int i = 0; i < fine->VertexCount(); ++i) {
            // Undoes the placing in SkinOver: on a sheet 8 wide, x = -4 gives 0 and x = 4 gives 1.
            const Vector2 expected = Vector2(fine->Vertices()[i]) / Vector2(grid.xSize, grid.ySize) + 0.5f;
            ASSERT_LT(glm::distance(fine->Uvs()[i], expected), 1e-4f);
        }
    }
}

TEST_F(SkinTest, OnlyATallSpikeIsABubble) {
    const auto marksAfter = [&](float height) {
        // A blue below 0.5 is what marks a bubble.
        return std::ranges::count_if(SkinOver({5, 5, 4, 4}, height)->Colors(),
                                     [](const Color& c) { return c.b < 0.5f; });
    };
    EXPECT_GT(marksAfter(3), marksAfter(2));
    EXPECT_GT(marksAfter(2), 0);
    EXPECT_EQ(marksAfter(1), 0);
    EXPECT_EQ(marksAfter(-3), 0);
}

TEST_F(SkinTest, ADentIsMarkedAsAHollowWithALip) {
    const std::vector<Color>& marks = SkinOver({21, 21, 20, 20}, -2)->Colors();
    const size_t middle = marks.size() / 2;
    EXPECT_GT(marks[middle].a, 1.5f);
    // Alpha is 1 on flat ground, higher in the hollow and lower on the lip around it.
    EXPECT_LT(marks[middle + 6].a, 1);
    EXPECT_FLOAT_EQ(marks[middle + 16].a, 1);
}

TEST_F(SkinTest, AFineSheetOrOneThatAScriptHasChangedIsDrawnAsItIs) {
    EXPECT_FALSE(SkinOver({81, 5, 80, 4}, 0));
    const SlimeGrid grid{5, 5, 4, 4};
    ASSERT_TRUE(SkinOver(grid, 0));
    // Three coordinates no longer match the grid's 25 vertices. The same grid was accepted just
    // before, so this mismatch is the cause of the refusal.
    sheet->SetUvs(std::vector<Vector2>(3));
    EXPECT_FALSE(skin.Over(*sheet, grid));
}

}  // namespace
}  // namespace vantro
