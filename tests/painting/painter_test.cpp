/*
 * Paints with the three painter types on sprites, meshes, UI images and quads of their own, and
 * compares the rendered pixels or the canvas with what the strokes should leave. A test adds a
 * painter, runs Lua that gives it materials and surfaces, calls Init unless the painter does so
 * itself, and then draws with Stroke or ClickDraw. Stroke goes through the global Lua function
 * draw, which a test may replace. Green stands for the source picture, and black for the
 * background where nothing shows.
 */
#include "engine/graphics/draw_counters.h"
#include "engine/graphics/sprite.h"
#include "painting/painting_test.h"

namespace vantro {
namespace {

constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, black = Color::black;
// These fragments are spliced into the JSON of the object's components, so each ends with a comma.
constexpr char sprite[] = R"({"type": "SpriteRenderer"},)";
constexpr char mesh[] = R"({"type": "MeshFilter"}, {"type": "MeshRenderer"}, {"type": "MeshCollider"},)";
constexpr char showOnMesh[] = R"(
    painter:GetComponent("MeshFilter").mesh, painter:GetComponent("MeshCollider").sharedMesh = quad, quad
    painter:GetComponent("MeshRenderer").sharedMaterial = painter.canvasMat
)";
constexpr char showOnSprite[] = R"(
    local renderer = painter:GetComponent("SpriteRenderer")
    renderer.sprite, renderer.sharedMaterial = picture, painter.canvasMat
)";
const std::string redLines = R"(
    painter.canvasMat = material("Pen")
    painter.canvasMat:SetFloat("_BlendSrc", 1)
    painter.paintType, painter.penColor = Painter.PaintType.DrawLine, Color(1, 0, 0, 1)
)";

// One way to set up a painter: its type, its JSON settings, the components beside it and the Lua
// that joins them before Init.
struct Rig {
    std::string name, type, settings, others, script;
    // The colours expected under the pen and everywhere else. Erasing swaps them.
    Color painted, untouched;
};

// The raw image has an off-centre pivot on purpose: at x = -16 with pivot 0.25 and width 64 it
// spans -32 to 32, and at y = -32 with pivot 0 the same, so it still lies centred and the finger
// must land correctly. The overlay rig replaces draw, because its strokes go to the second render
// texture.
const Rig rigs[] = {
    {"ScribbleOnSprite", "Painter", "", sprite, showOnSprite, green, black},
    {"EraseOnSprite", "Painter", R"("isErase": true,)", sprite, showOnSprite, black, green},
    {"LineOnResizedQuad", "Painter", R"("m_colliders": ["."],)",
     mesh + std::string(R"({"type": "ResizePainterQuad"},)"),
     redLines + "painter:GetComponent('MeshRenderer').sharedMaterial = painter.canvasMat", red, black},
    {"LineOnRawImage", "Painter", R"("m_isFenu": true,)",
     R"({"type": "RectTransform", "sizeDelta": [64, 64], "pivot": [0.25, 0], "anchoredPosition": [-16, -32]},
        {"type": "RawImage"},)",
     redLines + R"(
        local canvas = VantroEngine.GameObject("Canvas"):AddComponent(typeof(VantroEngine.Canvas))
        canvas.renderMode, canvas.worldCamera = VantroEngine.RenderMode.ScreenSpaceCamera, camera
        painter.transform:SetParent(canvas.transform, false)
        painter:GetComponent("RawImage").material = painter.canvasMat)",
     red, black},
    {"Overlay", "Painter", R"("paintType": "ScribbleOverlay",)", mesh, std::string(showOnMesh) + R"(
        painter.canvasMat2 = material("Overlay")
        painter:GetComponent("MeshRenderer").sharedMaterial = painter.canvasMat2
        function draw(at) painter:Drawing(at, camera, painter.renderTexture2) end)",
     green, black},
    {"ScribbleOnMesh", "Paint3D", "", mesh, showOnMesh, green, black},
    {"EraseOnMesh", "Paint3D", R"("isErase": true,)", mesh, showOnMesh, black, green},
    {"LineOnLitMesh", "Paint3D", R"("paintType": "DrawLine", "m_penColor": "#FF0000",)", mesh,
     std::string("VantroEngine.Rendering.ambientLight = Color.white painter.canvasMat = material('Surface')") +
         showOnMesh,
     red, green},
    {"ScribbleOnOwnQuad", "RenderTexturePainter", "", "", "", green, black},
    {"EraseOnOwnQuad", "RenderTexturePainter", R"("isErase": true,)", "", "", black, green},
    {"LineOnOwnQuad", "RenderTexturePainter", R"("paintType": "DrawLine",)", "", "", red, black},
};

class EveryPainter : public PaintingTest, public testing::WithParamInterface<Rig> {};

TEST_P(EveryPainter, PaintsWhereTheFingerWentAndNowhereElse) {
    const Rig& rig = GetParam();
    // The sprite rigs' scripts read this global, so it has to exist before rig.script runs.
    SetGlobal("picture", Create<Sprite>(*Eval<Texture2D*>("source")));
    AddPainter(rig.type, rig.settings, rig.others);
    RunLua(rig.script + " painter:Init()");
    Step();

    // Two strokes, which must not be joined; neither is symmetric in any way.
    const Vector2 a{12, 50}, b{30, 56}, c{50, 40}, d{14, 12}, e{30, 18};
    for (const char* solid : {"true", "false"}) {
        RunLua(fmt::format("painter.useVectorGraphic = {} painter:ResetCanvas()", solid));
        // The overlay's strokes lie in the second texture, which has to be cleared as well before
        // the second round.
        if (rig.name == "Overlay") RunLua("painter:ClearCanvas(painter.renderTexture2)");
        EXPECT_EQ(CountPixels(Draw(), rig.untouched), side * side);
        Stroke({a, b, c});
        Stroke({d, e});

        Bitmap picture = Draw();
        int wrong = 0;
        ForEachPixel(picture, [&](Vector2 at, Color32 pixel) {
            const float distance =
                std::min({DistanceToSegment(at, a, b), DistanceToSegment(at, b, c), DistanceToSegment(at, d, e)});
            // Pixels within 1.5 of the pen's edge are not judged, since they may be partly
            // covered.
            if (std::abs(distance - penRadius) < 1.5f) return;
            // Mismatches are counted so that a bad picture gives one failure and not thousands.
            wrong += !testing::Value(pixel, IsColor(distance < penRadius ? rig.painted : rig.untouched));
        });
        EXPECT_EQ(wrong, 0) << "useVectorGraphic " << solid;
    }
}

// The rig's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(, EveryPainter, testing::ValuesIn(rigs), [](const auto& test) { return test.param.name; });

TEST_F(PaintingTest, AStampedStepIsOneDrawCallAndAnEndlessOneNone) {
    AddPainter("RenderTexturePainter", R"("useVectorGraphic": false,)");
    RunLua("painter:Init()");
    const DrawCounters& counters = Service<DrawCounters>();
    Stroke({{12, 32}, {32, 32}, {52, 32}});
    EXPECT_EQ(counters.drawCalls, 2);
    // Three points make two steps, one draw call each. Stamps lie 0.32 pixels apart, and 20 / 0.32
    // = 62.5 makes 63 of them per step, with two triangles to a stamp.
    EXPECT_EQ(counters.triangles, 2 * 2 * 63);  // 20 pixels at 16 x 0.02.

    // Spacings of zero, below zero and NaN would never reach the end of the step, so nothing is
    // drawn and the count stays at 2.
    for (const char* spacing : {"0", "-1", "0 / 0"}) {
        RunLua(fmt::format("painter.drawLerpDamp = {}", spacing));
        Stroke({{12, 10}, {52, 10}});
    }
    EXPECT_EQ(counters.drawCalls, 2);
}

TEST_F(PaintingTest, AStepThatEndsOffTheCanvasIsDrawnOnlyWhenAskedFor) {
    AddPainter("RenderTexturePainter");
    RunLua("painter:Init()");
    Stroke({{32, 32}, {200, 32}});
    EXPECT_EQ(CountPixels(Draw(), green), 0);
    // The third argument asks for steps that end off the canvas to be drawn too.
    RunLua("function draw(at) painter:Drawing(at, nil, true) end");
    Stroke({{32, 32}, {200, 32}});
    EXPECT_THAT(Draw().At(60, 32), IsColor(green));
}

TEST_F(PaintingTest, LeavingTheColliderEndsTheStroke) {
    for (const std::string type : {"Painter", "Paint3D"}) {
        AddPainter(type, type == "Painter" ? R"("m_colliders": ["."],)" : "", mesh);
        RunLua(showOnMesh + std::string("painter:Init()"));
        Step();
        // The middle point misses the collider. Were the stroke not ended there, a line from 14 to
        // 50 would cross (32, 32).
        Stroke({{10, 32}, {14, 32}, {32, 200}, {50, 32}, {54, 32}});
        const Bitmap picture = Draw();
        EXPECT_THAT((std::array{picture.At(12, 32), picture.At(32, 32), picture.At(52, 32)}),
                    ElementsAre(IsColor(green), IsColor(black), IsColor(green)))
            << type;
        DestroyImmediate(Eval<GameObject*>("painter.gameObject"));
    }
}

TEST_F(PaintingTest, ATapStampsTheGivenPenUprightAndOnlyOnTheCanvas) {
    SetGlobal("stamp", Create<Texture2D>(FourColors(32)));
    for (const std::string type : {"Painter", "Paint3D", "RenderTexturePainter"}) {
        AddPainter(type, R"("paintType": "DrawLine",)", mesh);
        if (type != "RenderTexturePainter") RunLua(showOnMesh);
        if (type != "Paint3D") RunLua("painter.penColor = Color.white");
        // The first tap lies off the canvas and must leave nothing, although the pen would reach
        // over the edge. The second stamps 32 pixels at scale 0.5, so 16 pixels around (16, 48),
        // which is the square from (8, 40) cropped below.
        RunLua(
            "painter:Init() painter:ClickDraw(Vector2(66, 10)) painter:ClickDraw(Vector3(16, 48, 0), nil, stamp, 0.5)");

        const Bitmap canvas = Eval<Texture*>("painter.renderTexture")->Snapshot();
        EXPECT_THAT(Quarters(canvas.Cropped({8, 40, 16, 16})), AreColors(red, green, blue, Color::white)) << type;
        // Everything outside the stamp must be clear, which also proves that the first tap left no
        // mark.
        EXPECT_EQ(CountPixels(canvas, Color::clear), side * side - 16 * 16) << type;
        DestroyImmediate(Eval<GameObject*>("painter.gameObject"));
    }
}

TEST_F(PaintingTest, AfterAStrokeATapMayHangOverTheFarEdges) {
    for (const std::string type : {"Painter", "RenderTexturePainter"}) {
        AddPainter(type);
        RunLua("painter:Init()");
        Stroke({{10, 10}});
        // Once a stroke has been drawn, a tap just past the right edge does paint what hangs over
        // the canvas, while one past the left edge still does not.
        RunLua("painter:ClickDraw(Vector2(66, 32)) painter:ClickDraw(Vector2(-2, 32))");
        const Bitmap canvas = Eval<Texture*>("painter.renderTexture")->Snapshot();
        EXPECT_EQ(canvas.At(62, 32).a, 255) << type;
        EXPECT_EQ(canvas.At(1, 32).a, 0) << type;
        EXPECT_EQ(canvas.At(10, 10).a, 0) << "the first step of a stroke leaves no dot";
        DestroyImmediate(Eval<GameObject*>("painter.gameObject"));
    }
}

TEST_F(PaintingTest, AFaintLineStaysFaintYetTheEraserRemovesAllOfIt) {
    AddPainter("Painter");
    // The last argument of ClickDraw makes the position count from the middle of the canvas, so
    // (0, 0) marks pixel (32, 32). The colour is stored multiplied by its alpha: red at 0.5
    // becomes (0.5, 0, 0, 0.5).
    RunLua(redLines + R"(
        painter.penColor = Color(1, 0, 0, 0.5)
        painter:Init()
        painter:ClickDraw(Vector2(0, 0), nil, nil, 1, nil, nil, true))");
    Texture& canvas = *Eval<Texture*>("painter.renderTexture");
    EXPECT_THAT(canvas.Snapshot().At(32, 32), IsColor(Color{0.5f, 0, 0, 0.5f}));
    // The pen still has alpha 0.5, but the eraser must take no notice of it and clear the pixel in
    // one tap.
    RunLua("painter.isErase = true painter:ClickDraw(Vector2(32, 32))");
    EXPECT_THAT(canvas.Snapshot().At(32, 32), IsColor(Color::clear));
}

TEST_F(PaintingTest, ARainbowMovesThroughItsColorsHoweverFewTheyAre) {
    AddPainter("RenderTexturePainter", R"("paintType": "DrawColorfulLine", "colorChangeRate": 61, "brushScale": 0.25,
                                          "paintColorful": ["#FF0000", "#00FF00", "#0000FF"],)");
    RunLua("painter:Init()");
    Stroke({{2, 32}, {22, 32}, {42, 32}, {62, 32}});
    const Bitmap picture = Draw();
    // Each 20-pixel step shows one colour here. Blue, red, green is the order of the list, entered
    // at its end and wrapped round to the start.
    EXPECT_THAT((std::array{picture.At(12, 32), picture.At(32, 32), picture.At(52, 32)}),
                ElementsAre(IsColor(blue), IsColor(red), IsColor(green)));

    // A list of one colour leaves nothing to move through, and an empty one nothing to pick; both
    // must draw in white.
    for (const char* colors : {"{Color.white}", "{}"}) {
        RunLua(fmt::format("painter.paintColorful = {} painter:ResetCanvas()", colors));
        Stroke({{2, 32}, {62, 32}});
        EXPECT_THAT(Draw().At(32, 32), IsColor(Color::white));
    }
}

TEST_F(PaintingTest, TheWholeCanvasCanBeShownCompletedAndCopied) {
    AddPainter("Painter", R"("isShowSource": true,)", mesh);
    RunLua(showOnMesh + std::string("painter:Init()"));
    // The steps build on each other. isShowSource starts with the full picture and ResetCanvas
    // empties it. For an eraser, complete means empty. In the last step isErase is still true when
    // the small texture is reset, so it is filled with the picture; it is then drawn over the
    // whole canvas.
    const std::pair<const char*, Color> steps[] = {
        {"", green},
        {"painter:ResetCanvas()", black},
        {"painter:ShowScribbleComplete()", green},
        {"painter.isErase = true painter:ShowScribbleComplete()", black},
        {"painter:ShowTexture(source)", green},
        {"painter:ClearCanvas()", black},
        {R"(local full = VantroEngine.RenderTexture(8, 8)
            painter:ResetCanvas(full)
            painter.isErase = false
            painter:DrawRT2OtherRT(full, painter.renderTexture))",
         green},
    };
    for (const auto& [code, color] : steps) {
        RunLua(code);
        EXPECT_EQ(CountPixels(Draw(), color), side * side) << code;
    }
}

TEST_F(PaintingTest, AQuadPaintersMaskColorAlphaAndCullingShow) {
    Bitmap leftHalf(side, side);
    leftHalf.Paste(Bitmap(side / 2, side, ToColor32(Color::white)), 0, 0);
    SetGlobal("mask", Create<Texture2D>(leftHalf));
    // The mask, colour and alpha must work the same for each paint type, also for None and for a
    // number that names no type.
    for (const char* type : {R"("Scribble")", R"("DrawLine")", R"("None")", "7"}) {
        AddPainter("RenderTexturePainter", fmt::format(R"("paintType": {}, "isShowSource": true,)", type));
        RunLua(R"(
            painter.maskTexture = mask
            painter:Init()
            painter.canvasColor, painter.canvasAlpha = Color(1, 0.8, 1, 1), 0.5)");
        camera.backgroundColor = red;
        // Green times the canvas colour is (0, 0.8, 0), and at alpha 0.5 over the red background
        // that gives (0.5, 0.4, 0). The right half is masked out and shows pure red.
        const Color blend{0.5f, 0.4f, 0, 1};
        EXPECT_THAT(Quarters(Draw()), AreColors(blend, red, blend, red)) << type;
        // Turned round, the quad shows its back, which is not drawn.
        RunLua("painter.transform.eulerAngles = Vector3(0, 180, 0)");
        EXPECT_EQ(CountPixels(Draw(), red), side * side) << type;
        DestroyImmediate(Eval<GameObject*>("painter.gameObject"));
    }
}

TEST_F(PaintingTest, AQuadPainterCanBeDisposedOfAndRebuiltInOneFrame) {
    AddPainter("RenderTexturePainter", R"("isAutoInit": true, "sortingOrder": 3,)");
    RunLua("painter.sourceTexture = VantroEngine.Texture2D(300, 200)");
    Step();
    // 300 by 200 pixels give a quad of 3 by 2 units, at 100 pixels to the unit.
    EXPECT_THAT(Eval<Vector3>("painter:GetComponent('MeshRenderer').bounds.size"), IsNear(Vector3(3, 2, 0), 1e-5f));
    // A canvas width of 1 is not taken and the texture stays 300 wide, while a height of 50 is. No
    // frame passes between Dispose and Init, so the old mesh components must be gone at once, or
    // the new ones would clash with them. The sorting order survives the rebuild.
    RunLua(R"(
        painter.canvasWidth, painter.canvasHeight = 1, 50
        assert(painter.renderTexture.width == 300 and painter.renderTexture.height == 50)

        local pen = painter.penMat
        painter:Dispose()
        assert(not painter.isInited and not VantroEngine.Object.IsAlive(pen) and not painter:GetComponent("MeshFilter"))
        painter.sourceTexture = source
        painter:Init()
        painter:ShowScribbleComplete()
        assert(painter:GetComponent("MeshRenderer").sortingOrder == 3))");
    Step();
    EXPECT_EQ(CountPixels(Draw(), green), side * side);
    // Destroying the painter component alone must also take its quad off the screen.
    RunLua("VantroEngine.Object.Destroy(painter)");
    Step();
    EXPECT_EQ(CountPixels(Draw(), green), 0);
}

TEST_F(PaintingTest, WhatIsMissingIsReportedAndDrawingThenDoesNothing) {
    // The script removes or changes something after the painter is added but before the Step in
    // which it initialises itself. A missing canvasMat2 is reported yet does not stop Init; the
    // other three do.
    const struct {
        const char *type, *others, *script, *report;
        bool inited;
    } cases[] = {
        {"Painter", "", "painter.penMat = nil", "Pen And CanvasMat is Null.", false},
        {"Painter", "", "painter.paintType = 1", "canvasMat2 is Null.", true},
        {"Paint3D", "", "", "MeshCollider 不能为null!", false},
        {"Paint3D", mesh, "painter.sourceTex = nil", "m_sourceTex 不能为null!", false},
    };
    for (const auto& one : cases) {
        AddPainter(one.type, R"("isAutoInit": true,)", one.others);
        RunLua(one.script);
        Step();
        EXPECT_THAT(TakeLog(), Contains(one.report));
        EXPECT_EQ(Eval<bool>("painter.isInited"), one.inited);
        RunLua("painter:ClickDraw(Vector2(32, 32))");
        DestroyImmediate(Eval<GameObject*>("painter.gameObject"));
    }
    // This painter is never initialised, so its stroke must not cause a draw call.
    AddPainter("RenderTexturePainter");
    Stroke({{10, 10}, {50, 50}});
    EXPECT_EQ(Service<DrawCounters>().drawCalls, 0);
}

}  // namespace
}  // namespace vantro
