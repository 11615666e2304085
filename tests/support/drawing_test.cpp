/*
 * Draws small scenes and reads their pixels back. The fixture sets a square screen and tags its
 * camera, tests add quads with plain materials, and Draw runs one frame and captures the result.
 * Quarters then samples such a picture in the order in which FourColors lays out its colors.
 */
#include "support/drawing_test.h"

#include "engine/base/profile.h"
#include "engine/graphics/screen_target.h"
#include "engine/scene/frame.h"

namespace vantro {

DrawingTest::DrawingTest() {
    Service<Screen>() = {screenSide, screenSide};
    // The `camera` member was made by AddCamera before this body runs. Cameras that a test adds
    // later do not get the tag.
    camera.GetGameObject().tag = "MainCamera";
}

Camera& DrawingTest::AddCamera() {
    Camera& added = Spawn<Camera>("Camera");
    added.orthographic = true;
    added.orthographicSize = 1;
    added.GetTransform().SetPosition({0, 0, -10});
    return added;
}

Ref<Material> DrawingTest::Plain(const Color& color, std::string_view shader) {
    const Ref<Material> material = Create<Material>(Shader::Require(shader));
    material->SetMainColor(color);
    return material;
}

MeshRenderer& DrawingTest::AddQuad(Material* material, const Rect& area, float z) {
    MeshRenderer& renderer = Spawn<MeshRenderer>("Quad");
    renderer.GetGameObject().AddComponent<MeshFilter>().mesh = Mesh::Quad(area);
    renderer.GetTransform().SetPosition({0, 0, z});
    renderer.SetSharedMaterial(material);
    return renderer;
}

Bitmap DrawingTest::FourColors(int side) {
    // With side 2 each color is a single pixel. White fills the bitmap first, so it remains at the
    // top right, where nothing is pasted.
    const int half = side / 2;
    Bitmap bitmap(side, side, ToColor32(Color::white));
    bitmap.Paste(Bitmap(half, half, ToColor32(red)), 0, 0);
    bitmap.Paste(Bitmap(half, half, ToColor32(green)), half, 0);
    bitmap.Paste(Bitmap(half, half, ToColor32(blue)), 0, half);
    return bitmap;
}

Bitmap DrawingTest::Draw() {
    // Unlike Step, this does not pass false as the second argument, so the frame is drawn.
    Service<Frame>().Run(frameTime);
    return CaptureScreen();
}

// GoogleTest calls this to show a color in a failure message.
void PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

std::vector<Color32> Quarters(const Bitmap& bitmap) {
    // On a 32-pixel side these are 8 and 24, well away from the edges where colors meet; on a
    // 2-pixel side, 0 and 1.
    const int left = bitmap.width / 4, right = bitmap.width * 3 / 4;
    const int bottom = bitmap.height / 4, top = bitmap.height * 3 / 4;
    return {bitmap.At(left, bottom), bitmap.At(right, bottom), bitmap.At(left, top), bitmap.At(right, top)};
}

}  // namespace vantro
