/*
 * Draws loose vertices by filling one shared scratch mesh and handing it to `DrawItems` as a
 * single item. `DrawTexture` builds a quad, `DrawQuads` and `DrawStrip` turn vertices into
 * triangle indices, and all of them end in `Draw`. `Blit` is a `DrawTexture` over a unit square
 * that covers the target.
 */
#include "engine/graphics/immediate.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/gl/drawer.h"
#include "engine/graphics/gl/framebuffer.h"
#include "engine/graphics/mesh.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

// Kept from draw to draw, with their buffers and the compiled shader.
class ImmediateTools {
public:
    Mesh& ScratchMesh() {
        if (!mesh_) {
            mesh_ = Create<Mesh>();
            mesh_->MarkDynamic();
        }
        return *mesh_;
    }

    Material& CopyMaterial() {
        // Made anew if its shader has gone since the last draw.
        if (!copy_ || !copy_->shader) copy_ = Create<Material>(Shader::Require("Copy"));
        return *copy_;
    }

private:
    Ref<Mesh> mesh_;
    Ref<Material> copy_;
};

// Copies one field of every vertex into an array of its own. `rest` completes the constructor
// call, as with the 0 that makes a 2D position a `Vector3`.
template <class T>
std::vector<T> Gather(std::span<const ImmediateVertex> vertices, auto ImmediateVertex::*field, auto... rest) {
    std::vector<T> values;
    values.reserve(vertices.size());
    for (const ImmediateVertex& vertex : vertices) values.emplace_back(vertex.*field, rest...);
    return values;
}

}  // namespace

void Immediate::Describe(Description<Immediate>& type) {
    type.Name("VantroEngine.Graphics");
    type.StaticMethod("Blit", &Blit);
}

Immediate::Immediate(RenderTexture& target) : target_(&target) {
    // Bottom is the height and top is 0, which makes y grow downwards.
    SetPixelSpace(0, static_cast<float>(target.Width()), static_cast<float>(target.Height()), 0);
}

void Immediate::SetPixelSpace(float left, float right, float bottom, float top) {
    projection_ = glm::ortho(left, right, bottom, top);
}

void Immediate::Clear(const Color& color) {
    target_->BindAsTarget();
    ClearFramebuffer(color, true);
}

void Immediate::DrawTexture(const Rect& area, Texture& texture, Material* material) {
    // OpenGL leaves the result undefined when a texture is read while it is being drawn into, so
    // the pixels are copied first. The second call then sees a different texture and goes straight
    // on.
    if (&texture == target_) {
        const TemporaryTarget copy(texture.Width(), texture.Height());
        Blit(texture, *copy);
        return DrawTexture(area, *copy, material);
    }
    // The smallest y gets a v of 1, since a texture's top row lies at v = 1 in OpenGL.
    const Vector2 min = area.Min(), max = area.Max();
    const ImmediateVertex corners[] = {
        {min, {0, 1}}, {{max.x, min.y}, {1, 1}}, {max, {1, 0}}, {{min.x, max.y}, {0, 0}}};
    DrawQuads(corners, material ? *material : Service<ImmediateTools>().CopyMaterial(), &texture);
}

void Immediate::DrawStrip(std::span<const ImmediateVertex> vertices, Material& material) {
    std::vector<int> triangles;
    // Each vertex after the second adds a triangle: four give 0 1 2 and 1 2 3. The winding
    // alternates, which is harmless only because facing is not tested. Fewer than three give none.
    for (int i = 0; i + 2 < std::ssize(vertices); ++i) triangles.insert(triangles.end(), {i, i + 1, i + 2});
    Draw(vertices, triangles, material, nullptr);
}

void Immediate::DrawQuads(std::span<const ImmediateVertex> vertices, Material& material, Texture* texture) {
    std::vector<int> triangles;
    // Vertices 0 to 3 become triangles 0 1 2 and 2 3 0. One to three vertices left over at the end
    // are in no triangle.
    for (int i = 0; i + 3 < std::ssize(vertices); i += 4) {
        triangles.insert(triangles.end(), {i, i + 1, i + 2, i + 2, i + 3, i});
    }
    Draw(vertices, triangles, material, texture);
}

// Overwrites the scratch mesh on every call, so nothing may rely on its contents afterwards. The
// view keeps its default `flat`, which turns off depth and culling.
void Immediate::Draw(std::span<const ImmediateVertex> vertices, std::span<const int> triangles, Material& material,
                     Texture* texture) {
    Mesh& mesh = Service<ImmediateTools>().ScratchMesh();
    mesh.SetVertices(Gather<Vector3>(vertices, &ImmediateVertex::position, 0.0f));
    mesh.SetUvs(Gather<Vector2>(vertices, &ImmediateVertex::uv));
    mesh.SetColors(Gather<Color>(vertices, &ImmediateVertex::color));
    mesh.SetTriangles(triangles);
    const DrawItem item{.mesh = &mesh, .material = &material, .mainTexture = texture};
    DrawItems({&item, 1}, {.viewProjection = projection_}, *target_);
}

void Blit(Texture& source, RenderTexture& destination, Material* material) {
    Immediate immediate(destination);
    immediate.SetPixelSpace(0, 1, 1, 0);
    immediate.DrawTexture({0, 0, 1, 1}, source, material);
}

}  // namespace vantro
