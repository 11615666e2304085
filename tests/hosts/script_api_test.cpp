// The slime as scripts drive it.
#include "host_fixture.h"
#include "slime/hosts/slime_core.h"
#include "support/lua.h"

namespace vantro {
namespace {

class SlimeScriptTest : public HostTest<SlimeCore> {
protected:
    // Runs for each test anew, so the Lua globals slime and look are a fresh pair every time. The
    // Lua chunks below count on both names.
    SlimeScriptTest() { RunLua("slime = SlimeImpl.SlimeCore.Instance  look = SlimeImpl.SlimeDataSource()"); }
};

TEST_F(SlimeScriptTest, ALookIsFilledFromTheTextOfARecord) {
    // The text names no bundle for audioMove, yet the bundle name is there after Fill: what a
    // record leaves out keeps its default.
    RunLua(R"(
        look:Fill([[{"audioMove": {"clipName": "Move", "pitch": 2},
                     "lightData": {"isActive": true, "lightType": 1, "lightIntensity": 2},
                     "slimeMat1": {"name": "Glossy", "smoothness": 0.25}}]])
        assert(look.audioMove.bundleName == "mainapp/mainapp_audios_base.vantro3d" and look.audioMove.pitch == 2)
        slime:ApplyDataSource(look))");
    // The record's intensity is scaled on its way to the light: 2 becomes 1.34.
    EXPECT_FLOAT_EQ(slime.DirectionalLight->intensity, 2 * 0.67f);
    EXPECT_EQ(slime.SlimeMaterial()->GetFloat("_Glossiness"), 0.25f);
    EXPECT_THAT(LuaError("look:Fill('{')"), HasSubstr("JSON"));
}

TEST_F(SlimeScriptTest, DecorationsAreGivenOverSomeFramesAndTakenAway) {
    // Empty lists reach Lua as nil, not as empty tables, so scripts can test them for truth.
    RunLua(R"(
        assert(look.childObject == nil and look.childMaterials == nil and slime.childMaterials == nil)
        local bead = SlimeImpl.MaterialData()
        bead.name = "Bead"
        look:AddChildMaterial(bead)
        look.childObject, look.childCount = "Styro", 40
        slime:Create()
        slime:UpdateDecorations(look, 10)
        assert(#look.childMaterials == 1 and #slime.childMaterials == 1 and slime.ChildObjectCount == 40))");
    // The count of 40 is set at once, but the objects themselves come over several frames. Right
    // after the call fewer than 20 exist, and ten frames later all of them.
    EXPECT_THAT(DecorationObjects(), testing::AllOf(testing::Gt(0), testing::Lt(20)));
    Step(10);
    EXPECT_EQ(DecorationObjects(), 40);

    // With 0 the coroutine finishes inside RunLua: no frame is stepped before the seven are
    // counted.
    RunLua("slime.childCount = 7  Thread.Start(function() Thread.WaitFor(slime:CreateChildObjects(0)) end)");
    EXPECT_EQ(DecorationObjects(), 7);

    // Init refills the look from the slime before each way of dropping the materials, so no case
    // rests on the one before.
    for (const char* drop : {"look:ClearChildren()", "look:Clear()", "look.childMaterials = nil"}) {
        RunLua(fmt::format("look:Init(slime)  assert(look.childMaterials)  {}  assert(not look.childMaterials)", drop));
    }
    // A mesh that is not found is logged, and the seven earlier decorations still go.
    RunLua("look.childObject = 'Nothing'  slime:UpdateDecorations(look, 0)");
    EXPECT_THAT(TakeLog(), Contains("没有找到Child Meshes：Meshes/Nothing"));
    EXPECT_EQ(DecorationObjects(), 0);
}

TEST_F(SlimeScriptTest, AListOfPixelsIsRecolouredInPlace) {
    // The colours come from defaultHSVs, not from the pixels, which start out clear. A hue shift
    // of -1 is a whole turn and changes nothing. Values fall by 0.25: 1 gives red 0.75, and 0.5
    // gives blue 0.25. The table of defaults itself stays as it was.
    RunLua(R"(
        slime.defaultHSVs = {{0, 1, 1}, {0.5, 1, 0.5}}
        pixels = {VantroEngine.Color.clear, VantroEngine.Color.clear}
        slime:ChangeArrayHueSaturation(pixels, -1, 0, -0.25)
        assert(pixels[1].r == 0.75 and pixels[2].b == 0.25 and slime.defaultHSVs[2][1] == 0.5))");
    EXPECT_THAT(LuaError("pixels[3] = pixels[1]  slime:ChangeArrayHueSaturation(pixels, -1, 0, 0)"),
                HasSubstr("pixels array size differs from defaultHSVs (3 != 2)"));
}

TEST_F(SlimeScriptTest, TheSizeAndTheMiddleCountWithoutARebuild) {
    // Create comes before every change and puts both middles back to 20, so the changes do not add
    // up.
    const auto shapeAfter = [&](const std::string& change) {
        RunLua("slime:Create()  assert(slime.xmid == 20 and slime.ymid == 20)  " + change);
        Step(3);
        return slime.body.meshPointPos;
    };
    const std::vector<Vector3> usual = shapeAfter("");
    EXPECT_FALSE(shapeAfter("slime.xmid = 3") == usual);
    EXPECT_TRUE(shapeAfter("slime.ymid = 41") == usual);

    // Neither setting moves a vertex. They show in the texture coordinates instead, which are read
    // from the last build.
    EXPECT_TRUE(shapeAfter("slime.refractionLevel = 1  slime.xSize = 20") == usual);
    EXPECT_FLOAT_EQ(slime.mesh->Uvs()[0].x, 0.25f);
}

TEST_F(SlimeScriptTest, AVertexRecordCollectsItsSprings) {
    RunLua(R"(
        local vertex = VectorData(true)
        vertex:AddConstraint(3, 1.5, 0.25)
        local spring = vertex.constraints[1]
        assert(vertex.isPermanentlyFixed and not vertex.isCurrentlyFixed and vertex.childBubbles == nil)
        assert(spring.i == 3 and spring.restDistance == 1.5 and spring.strength == 0.25 and spring.isActive)
        assert(Constraint(3, 1.5, 0.25).restDistance == 1.5))");
}

}  // namespace
}  // namespace vantro
