/*
 * Checks how the progress of a painting is measured: a checker holds points laid over the picture,
 * and strokes and taps tick off those the pen reaches. AddChecker sets up a painter with its
 * checker and feeds both from the same draw function, so canvas and progress can be compared.
 * Points are measured from the middle of the picture, at 100 pixels to the unit. After checkData
 * or the brush changes, the tests call Reset before drawing, so that the checker starts from the
 * new values.
 */
#include "activities/painting/check_data.h"
#include "engine/assets/asset_decoders.h"
#include "painting/painting_test.h"

namespace vantro {
namespace {

class CheckerTest : public PaintingTest {
protected:
    // The global `checker`, beside an initialised painter and given the same finger.
    void AddChecker(bool forQuadPainter = true) {
        const std::string type = forQuadPainter ? "PaintCompleteChecker" : "PainterProgressChecker";
        AddPainter(forQuadPainter ? "RenderTexturePainter" : "Painter", R"("isAutoInit": true,)",
                   R"({"type": ")" + type + R"("},)");
        Step();
        // The old draw is kept in a local and called first, so each step of a Stroke reaches the
        // painter and then the checker.
        RunLua("checker = painter:GetComponent('" + type + R"(')
            checker:SetDataByTexture(source, shape, 1)
            local paint = draw
            function draw(at) paint(at) checker:Drawing(at) end)");
    }

    static float Progress() { return Eval<float>("checker.Progress"); }
    static std::vector<Vector2> Points() { return Eval<std::vector<Vector2>>("checker.checkData.checkPoints"); }
};

TEST_F(CheckerTest, ProgressFollowsWhatHasBeenPaintedAndNeverRunsAhead) {
    for (const bool forQuadPainter : {true, false}) {
        AddChecker(forQuadPainter);
        for (float y = 2; y < side + 4; y += 8) {
            Stroke({{1, y}, {30, y}, {66, y}});
            RunLua("checker:EndDraw()");
            const Bitmap canvas = Eval<Texture*>("painter.renderTexture")->Snapshot();
            // Pixels with full alpha count as painted, so the soft edge of a stroke does not.
            // Progress may run 1% ahead of this share and lag 8% behind it.
            const float painted = std::ranges::count(canvas.pixels, 255, &Color32::a) / float{side * side};
            EXPECT_LE(Progress(), painted + 0.01f) << y;
            EXPECT_GE(Progress(), painted - 0.08f) << y;
        }
        EXPECT_EQ(Progress(), 1);

        // One of them works on a copy of its points, and the other has used them up.
        EXPECT_EQ(Points().size(), forQuadPainter ? 0 : 256);
        RunLua("checker:Reset() assert(checker.painter == painter)");
        EXPECT_EQ(Progress(), 0);
        DestroyImmediate(Eval<GameObject*>("painter.gameObject"));
    }
}

TEST_F(CheckerTest, AStrokeIsTriedAtEveryRadiusShortOfItsEnd) {
    AddChecker();
    // The pen is tried at 0, 8 and 16 pixels to the right of the middle, and reaches 6.
    const std::vector<Vector2> missed = {{0.04f, 0.05f}, {0.225f, 0}, {-0.065f, 0}};
    // Distances decide, with a reach of 6. (0.08, 0.05) is 5 pixels from the trial at 8 and is
    // hit; (0.04, 0.05) is 6.4 from both 0 and 8 and is missed. (0.215, 0) is 5.5 from the trial
    // at 16, but (0.225, 0) is 6.5. The stroke is 23 pixels long, so there is no trial at 24.
    std::vector<Vector2> all = {{0.08f, 0.05f}, {0.215f, 0}, {-0.055f, 0}, {0.04f, -0.04f}};
    all.insert(all.end(), missed.begin(), missed.end());
    SetGlobal("points", all);
    RunLua("checker.checkData = ScribbleCheckData() checker.checkData.checkPoints = points checker:Reset()");
    Stroke({{32, 32}, {55, 32}});
    EXPECT_EQ(Points(), missed);
}

TEST_F(CheckerTest, TapsCanBeUndoneButStrokesCannot) {
    AddChecker();
    Stroke({{16, 16}, {20, 16}});
    const float stroked = Progress();
    // The third argument asks whether a tap there could be undone: no before the tap, yes after
    // it, the reverse of whether it could be drawn.
    RunLua(R"(
        stroked, tapped = Vector2(16, 16), Vector2(48, 48)
        assert(checker:CheckPosValid(tapped) and not checker:CheckPosValid(tapped, nil, true))
        checker:ClickDraw(tapped)
        assert(not checker:CheckPosValid(tapped) and checker:CheckPosValid(tapped, nil, true)))");
    // The tap covers nine of the 256 points.
    EXPECT_FLOAT_EQ(Progress(), stroked + 9.0f / 256);
    // Both places are undone, but just the tap's nine points come back; those ticked off by the
    // stroke stay.
    RunLua("checker:ClickDraw(tapped, camera, true) checker:ClickDraw(stroked, camera, true)");
    EXPECT_EQ(Progress(), stroked);
}

TEST_F(CheckerTest, PointsLieOnTheGridWhereThePictureIsOpaqueEnough) {
    AddChecker();
    Bitmap picture(9, 5);
    // With a grid of 4, pixels (0, 0) and (8, 4) lie on it and have enough alpha. (1, 0) is off
    // the grid, and (4, 4) has 10 where 11 is enough. Measured from the middle pixel (4, 2), the
    // first becomes (-0.04, -0.02).
    picture.At(0, 0).a = picture.At(8, 4).a = picture.At(1, 0).a = 11;
    picture.At(4, 4).a = 10;
    SetGlobal("picture", Create<Texture2D>(picture));
    RunLua("checker:SetDataByTexture(picture, shape, 1.2)");
    EXPECT_THAT(Points(), ElementsAre(IsNear(Vector2(-0.04f, -0.02f), 1e-6f), IsNear(Vector2(0.04f, 0.02f), 1e-6f)));
    EXPECT_EQ(Eval<Vector2>("checker.checkData.gridSize"), Vector2(4, 4));

    EXPECT_THAT(LuaError("checker:SetDataByTexture(source, shape, 0.2)"), HasSubstr("too small"));
    // The refused density leaves the earlier two points in place.
    EXPECT_EQ(Points().size(), 2);
}

TEST_F(CheckerTest, APenOfNoSizeChecksNothing) {
    AddChecker();
    RunLua("painter.brushScale = 0 checker:Reset()");
    Stroke({{0, 0}, {64, 64}});
    EXPECT_EQ(Progress(), 0);
}

TEST_F(CheckerTest, CheckDataComesFromAFile) {
    const std::string text = R"({"twoDOrThreeD": false, "gridSize": [4, 4], "checkPoints": [[0, 0], [0.2, 0]]})";
    const AssetFile file{"Star.checkdata", {text.begin(), text.end()}};
    SetGlobal("data", Service<AssetDecoders>().Find(file.path, TypeOf<PainterCheckData>())->decode(file));
    AddChecker(false);
    // The tap in the middle reaches the point (0, 0) but not the one 20 pixels to the right, hence
    // one half.
    RunLua("checker.checkData = data checker:Reset() checker:ClickDraw(Vector2(32, 32))");
    EXPECT_EQ(Progress(), 0.5f);
}

}  // namespace
}  // namespace vantro
