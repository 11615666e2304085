// What a draw call costs: many small lit objects against the same triangles in one mesh.
#include "comparison.h"
#include "engine/base/profile.h"
#include "engine/graphics/light.h"
#include "engine/graphics/screen_target.h"
#include "engine/scene/frame.h"
#include "support/drawing_test.h"

namespace vantro {
namespace {

// Both scenes hold 160 x 32 = 5120 bead triangles; only the number of objects that share them out
// differs.
constexpr int beadCount = 160;
constexpr int trianglesPerBead = 32;

// A lit backdrop that fills a phone's screen, with beads on it.
class BeadScene : public DrawingTest {
public:
    // `beadsPerMesh` must be positive, or the loop never ends, and must divide `beadCount`: with
    // 100, the second mesh would hold beads 100 to 199. Here 1 gives 160 objects and 160 gives
    // one.
    explicit BeadScene(int beadsPerMesh) {
        Service<Screen>() = {};
        Spawn<Light>().type = LightType::Directional;
        AddQuad(Plain(green, "Standard"), {-1, -1, 2, 2}, 1);
        const Ref<Material> material = Plain(red, "Standard");
        for (int first = 0; first < beadCount; first += beadsPerMesh) {
            SetBeads(*AddQuad(material).GetGameObject().RequireComponent<MeshFilter>().mesh, first, beadsPerMesh);
        }
    }

    // The first draw comes before the loop, so that its one-time work is not measured.
    void Measure(benchmark::State& state) {
        Draw();
        for (auto _ : state) {
            Service<Frame>().Run(frameTime);
            ScreenTarget().Read({0, 0, 1, 1});  // Waits for the picture.
        }
    }

private:
    // The fixture is built directly and not by a test runner, so this only makes the class
    // concrete.
    void TestBody() override {}

    static void SetBeads(Mesh& mesh, int first, int count) {
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        for (int bead = first; bead < first + count; ++bead) {
            // Rows of ten, by integer division: bead 0 lies at (-0.45, -0.9) and bead 159, in row
            // 15, at (0.45, 0.9).
            const Vector3 center(bead % 10 * 0.1f - 0.45f, bead / 10 * 0.12f - 0.9f, 0);
            const int hub = static_cast<int>(vertices.size());
            vertices.push_back(center);
            for (int i = 0; i < trianglesPerBead; ++i) {
                const float angle = 2 * pi * i / trianglesPerBead;
                // The rim has another depth than the hub, so a bead is a cone and its triangles
                // face different ways.
                vertices.push_back(center + 0.03f * Vector3(std::sin(angle), std::cos(angle), 1));
                // The remainder closes the fan: for i = 31 the corners are hub, hub + 32 and hub +
                // 1. Indices count from the bead's own hub, as a merged mesh has 33 vertices per
                // bead.
                triangles.insert(triangles.end(), {hub, hub + 1 + i, hub + 1 + (i + 1) % trianglesPerBead});
            }
        }
        mesh.SetVertices(vertices);
        mesh.SetTriangles(triangles);
        // Comes last, as normals follow from both vertices and triangles.
        mesh.RecalculateNormals();
    }
};

void SeparateBeads(benchmark::State& state) {
    BeadScene(1).Measure(state);
}

void MergedBeads(benchmark::State& state) {
    BeadScene(beadCount).Measure(state);
}

BENCHMARK(SeparateBeads);
BENCHMARK(MergedBeads);
const Comparison beads("SeparateBeads", "MergedBeads", 1.5);

}  // namespace
}  // namespace vantro
