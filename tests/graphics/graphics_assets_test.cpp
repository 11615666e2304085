/*
 * Checks shaders, materials, sprites, meshes and gradients from their source text to the values or
 * pixels they give. Loaded assets come from a map of file names and contents, which a short-lived
 * AssetStore reads through a callback. Shaders are built straight from a string, and a fault in
 * one shows either in its constructor or at the first draw, depending on its kind. Refused input
 * is judged by the error text, which has to point at the cause.
 */
#include "engine/assets/asset_store.h"
#include "engine/graphics/color_gradient.h"
#include "engine/graphics/immediate.h"
#include "engine/graphics/sprite.h"
#include "support/drawing_test.h"

namespace vantro {
namespace {

// The blend factors are ordinary float properties, so a material can change them without another
// shader. The text has 15 lines and no newline at its end, and the compile test counts on that.
constexpr std::string_view penShader = R"(@name Pen
@color _Color 1 0 0 0.5
@float _BlendSrc 1
@float _BlendDst 0
@keyword INVERT
@blend _BlendSrc _BlendDst
@vertex
void main() { gl_Position = ClipPosition(); }
@fragment
void main() {
    fragColor = _Color;
#ifdef INVERT
    fragColor.rgb = 1.0 - fragColor.rgb;
#endif
})";

class GraphicsAssetsTest : public DrawingTest {
protected:
    // The returned Ref is made from the raw pointer before the temporary store goes away at the
    // end of the statement. A file the map lacks reads as empty, because operator[] adds an empty
    // string for it.
    template <class T>
    static Ref<T> Load(std::string_view name, std::map<std::string, std::string> files) {
        std::vector<std::string> names;
        for (const auto& file : files) names.push_back(file.first);
        const auto read = [&](const std::string& file) { return Bytes(files[file].begin(), files[file].end()); };
        return static_cast<T*>(AssetStore(names, read, AssetStore::Lookup::ByPath).Load(name, TypeOf<T>()).Get());
    }

    // Held as a string so that the binary picture fits in the same map as the text files.
    const std::string png{AsText(EncodePng(FourColors(8)))};
};

TEST_F(GraphicsAssetsTest, KeywordsChooseVariantsAndPropertiesChooseTheBlend) {
    const Ref<Material> pen = Create<Material>(Create<Shader>(penShader));
    const Ref<RenderTexture> canvas = Create<RenderTexture>(1, 1);
    // Clearing to blue first keeps one blend from building on the result of the one before.
    const auto paint = [&](float source, float destination) {
        pen->SetFloat("_BlendSrc", source);
        pen->SetFloat("_BlendDst", destination);
        Immediate(*canvas).Clear(blue);
        Blit(Texture2D::White(), *canvas, pen);
        return canvas->Snapshot().At(0, 0);
    };
    // Red at half strength over blue gives 0.5 of both; alpha is expected to stay 1, not the 0.75
    // that weighting it like the colours would give.
    EXPECT_THAT(paint(5, 10), IsColor(Color{0.5f, 0, 0.5f, 1}));
    EXPECT_THAT(paint(5, 1), IsColor(Color{0.5f, 0, 1, 1}));
    EXPECT_THAT(paint(0, 10), IsColor(Color{0, 0, 0.5f, 0.5f}));
    // Values that name no blend factor let neither the pen nor the blue through.
    EXPECT_THAT(paint(NAN, -1e30f), IsColor(Color::clear));
    // The variant inverts rgb alone: red 1 0 0 becomes 0 1 1, and alpha keeps its 0.5.
    pen->SetKeyword("INVERT", true);
    EXPECT_THAT(paint(1, 0), IsColor(Color{0, 1, 1, 0.5f}));
}

TEST_F(GraphicsAssetsTest, FaultyShadersSayWhere) {
    const std::pair<const char*, const char*> cases[] = {
        {"@name A\n@shine 1", "line 2: @shine is unknown"},
        {"@float _A much", "\"much\" is not a number"},
        {"@color _A 1 1", "a value is missing"},
        {"@cull Off Back", "too many values"},
        {"@blend One _Undeclared", "neither a BlendMode nor a property"},
        {"@include Nothing", "Shaders/Include/Nothing"},
        {"@name A\n@vertex\n", "needs @name, @vertex and @fragment"},
    };
    for (const auto& fault : cases) EXPECT_THAT(ErrorOf([&] { Shader{fault.first}; }), HasSubstr(fault.second));

    AddQuad(Create<Material>(Create<Shader>(std::string(penShader) + "\nnonsense")));
    Draw();
    EXPECT_THAT(DrawCenter(), IsColor(Color::black));
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("\"Pen\" does not compile: 0:16")));
}

TEST_F(GraphicsAssetsTest, AMaterialFileNamesItsAssetsAndKeywords) {
    const Ref<Material> material = Load<Material>("Candy", {{"Art/Tile.png", png}, {"Candy.material", R"({
        "shader": "Shaders/Standard", "renderQueue": 2100, "floats": {"_Metallic": 1},
        "keywords": ["_EMISSION", "_DETAIL_MULX2", "_METALLICGLOSSMAP"], "colors": {"_EmissionColor": "#FFFFFF"},
        "textures": {"_MainTex": "Art/Tile", "_BumpMap": "Art/Tile"}})"}});
    // Everything below is checked on the clone, so it must carry over the name, queue, floats,
    // textures, colours and keywords.
    const Ref<Material> copy = material->Clone();
    EXPECT_EQ(copy->Name(), "Candy");
    EXPECT_EQ(copy->MainTexture()->Name(), "Tile");
    EXPECT_EQ(copy->Queue(), 2100);
    EXPECT_EQ(copy->GetFloat("_Metallic"), 1);
    // The file does not set this value, so it comes from the shader's default.
    EXPECT_EQ(copy->GetFloat("_Glossiness"), 0.5f);
    AddQuad(copy);
    // White emission already fills all channels, so light and texture cannot alter the result.
    EXPECT_THAT(DrawCenter(), IsColor(Color::white));
}

TEST_F(GraphicsAssetsTest, SettingsBesideAPictureShapeItsSprite) {
    const Ref<Sprite> sprite =
        Load<Sprite>("Panel", {{"Panel.png", png}, {"Panel.settings", R"({"border": [1, 2, 3, 4], "pivot": [0, 0]})"}});
    EXPECT_EQ(sprite->border, Vector4(1, 2, 3, 4));
    // The pivot at 0, 0 puts the corner at the origin, and 8 pixels at 100 to the unit make 0.08.
    EXPECT_EQ(sprite->LocalRect(), (Rect{0, 0, 0.08f, 0.08f}));
    EXPECT_EQ(sprite->texture->wrapMode, TextureWrapMode::Clamp);
    EXPECT_EQ(Load<Texture2D>("Panel", {{"Panel.png", png}})->wrapMode, TextureWrapMode::Repeat);
    // An unknown key is an error that quotes it, so a misspelt setting does not pass unnoticed.
    EXPECT_THAT(ErrorOf([&] {
                    Load<Sprite>("A", {{"A.png", png}, {"A.settings", R"({"boarder": 1})"}});
                }),
                HasSubstr("boarder"));
}

TEST_F(GraphicsAssetsTest, AMeshFileGetsItsNormalsAndTangentsOrIsRefused) {
    const auto load = [](std::string_view triangles) {
        // Doubled braces are literal ones for fmt; the single pair takes the triangle list. The
        // edges are about 1e-4 long, so their cross product is near 1e-8 and must still be
        // normalized rather than taken for zero.
        return Load<Mesh>("A", {{"A.mesh", fmt::format(R"({{"vertices": [[0, 0, 0], [0, 1e-4, 0], [1e-4, 0, 1e-4]],
            "uv": [[0, 0], [0, 1], [1, 0]], "triangles": {}}})",
                                                       triangles)}});
    };
    const Ref<Mesh> mesh = load("[0, 1, 2]");
    const float half = std::sqrt(0.5f);
    EXPECT_THAT(mesh->Normals().at(0), IsNear(Vector3(half, 0, -half), 1e-5f));
    // The tangent follows growing u, towards the third vertex. Normal cross tangent gives 0, -1, 0
    // while v grows along +y, hence the sign of -1 in w.
    EXPECT_THAT(mesh->Tangents().at(0), IsNear(Vector4(half, 0, half, -1), 1e-5f));
    // In turn: an index past the three vertices, an incomplete triangle, a negative index and no
    // triangles.
    for (const char* faulty : {"[0, 1, 3]", "[0, 1]", "[0, -1, 2]", "[]"}) {
        EXPECT_THAT(ErrorOf([&] { load(faulty); }), HasSubstr("A.mesh")) << faulty;
    }
}

TEST_F(GraphicsAssetsTest, AGradientBlendsItsNearestKeys) {
    // The keys are out of order on purpose. At 0.625 the neighbours are green at 0.5 and blue at
    // 0.75, so each gives half; outside the keys the end colour holds.
    const ColorGradient gradient{{{0.75f, blue}, {0.25f, red}, {0.5f, green}}};
    EXPECT_EQ(gradient.Evaluate(0), red);
    EXPECT_EQ(gradient.Evaluate(0.625f), (Color{0, 0.5f, 0.5f, 1}));
    EXPECT_EQ(gradient.Evaluate(2), blue);
    EXPECT_EQ(ColorGradient().Evaluate(0.5f), Color::white);
}

}  // namespace
}  // namespace vantro
