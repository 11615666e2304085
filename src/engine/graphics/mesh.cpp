/*
 * Keeps a mesh's arrays in memory and copies to the card just the channels that changed. The
 * setters go through `Assign`, which marks the channel's bit in `stale_`; `Bind` makes the GL
 * names on first use, uploads what is marked and clears the bits. An optional array of the wrong
 * length is accepted when set and switched off at upload. The recalculating methods write their
 * arrays directly, so they mark the channel themselves, and normals must be ready before tangents,
 * which are computed from them.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/graphics/draw_counters.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

template <class T>
using Setter = void (Mesh::*)(std::span<const T>);

// The property hands over a vector while the setters take a span, hence the lambda between them.
template <class T>
void DescribeArray(Description<Mesh>& type, std::string_view name, const std::vector<T>& (Mesh::*get)() const,
                   Setter<T> set) {
    type.Property(name, get, [set](Mesh& self, const std::vector<T>& values) { (self.*set)(values); }).Stored();
}

// Sums over small triangles are far too short for `Normalized`.
Vector3 DirectionOr(const Vector3& vector, const Vector3& fallback) {
    // Edges of 0.001 give a cross product about 0.000001 long, whose square is still above zero in
    // a float, so such a triangle keeps its direction.
    const float squared = glm::dot(vector, vector);
    return squared > 0 ? vector / std::sqrt(squared) : fallback;
}

}  // namespace

void Mesh::Describe(Description<Mesh>& type) {
    type.Name("VantroEngine.Mesh").Base<Object>();
    type.Constructor<>();
    DescribeArray(type, "vertices", &Mesh::Vertices, &Mesh::SetVertices);
    DescribeArray(type, "normals", &Mesh::Normals, &Mesh::SetNormals);
    DescribeArray(type, "tangents", &Mesh::Tangents, &Mesh::SetTangents);
    DescribeArray(type, "uv", &Mesh::Uvs, &Mesh::SetUvs);
    DescribeArray(type, "colors", &Mesh::Colors, &Mesh::SetColors);
    DescribeArray(type, "triangles", &Mesh::Triangles, &Mesh::SetTriangles);
    type.Property("vertexCount", &Mesh::VertexCount);
    type.Property("bounds", &Mesh::GetBounds);
    type.Method("RecalculateNormals", &Mesh::RecalculateNormals);
    type.Method("RecalculateTangents", &Mesh::RecalculateTangents);
}

Ref<Mesh> Mesh::Quad(const Rect& area, const Rect& uv) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    // Clockwise from the lower left as the viewer sees it, so both triangles below face front.
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        vertices.emplace_back(area.Min() + area.Size() * corner, 0);
        uvs.push_back(uv.Min() + uv.Size() * corner);
    }
    Ref<Mesh> mesh = Create<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetUvs(uvs);
    mesh->SetTriangles(std::array{0, 1, 2, 2, 3, 0});
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    return mesh;
}

template <class T>
void Mesh::Assign(Channel channel, std::vector<T>& array, std::span<const T> values) {
    // A vector must not be assigned from its own elements, so a span over the array itself skips
    // the copy and only marks the channel.
    if (values.data() != array.data()) array.assign(values.begin(), values.end());
    MarkStale(channel);
}

// With 4 uvs, going from 4 vertices to 6 must switch the uv attribute off, and going back to 4
// must switch it on, though the uvs were never set again. So a new count marks every channel.
void Mesh::SetVertices(std::span<const Vector3> vertices) {
    // The count decides which of the other arrays are in use.
    if (vertices.size() != vertices_.size()) stale_ = ~0u;
    Assign(PositionChannel, vertices_, vertices);
    // This also drops a box given through `SetBounds`, which therefore has to be called after the
    // vertices are set.
    bounds_.reset();
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
    Assign(NormalChannel, normals_, normals);
}

void Mesh::SetTangents(std::span<const Vector4> tangents) {
    Assign(TangentChannel, tangents_, tangents);
}

void Mesh::SetUvs(std::span<const Vector2> uvs) {
    Assign(UvChannel, uvs_, uvs);
}

void Mesh::SetColors(std::span<const Color> colors) {
    Assign(ColorChannel, colors_, colors);
}

void Mesh::SetTriangles(std::span<const int> indices) {
    // Both checks come before any change, so a refused call leaves the mesh as it was.
    if (indices.size() % 3 != 0) throw Error("{} indices do not make whole triangles", indices.size());
    if (!indices.empty() && std::ranges::min(indices) < 0) throw Error("A triangle's index is negative");
    Assign(IndexChannel, triangles_, indices);
    highestIndex_ = indices.empty() ? -1 : std::ranges::max(indices);
}

// Larger triangles weigh more.
void Mesh::RecalculateNormals() {
    // `IsDrawable` guarantees that the indices below stay inside the vertices; the negative ones
    // were refused by `SetTriangles`.
    if (!IsDrawable()) return;
    normals_.assign(vertices_.size(), Vector3(0));
    for (size_t i = 0; i < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Its length is twice the triangle's area, which is the weight. For corners (0, 0), (0,
        // 1), (1, 1) it is (0, 0, -1), towards the viewer.
        const Vector3 normal = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        for (const int corner : {a, b, c}) normals_[corner] += normal;
    }
    // The fallback serves vertices that no triangle uses and those whose normals cancel out.
    for (Vector3& normal : normals_) normal = DirectionOr(normal, {0, 0, -1});
    MarkStale(NormalChannel);
}

void Mesh::RecalculateTangents() {
    if (!IsDrawable() || uvs_.size() != vertices_.size() || normals_.size() != vertices_.size()) return;
    std::vector<Vector3> alongU(vertices_.size());
    std::vector<Vector3> alongV(vertices_.size());
    for (size_t i = 0; i < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        const Vector3 toB = vertices_[b] - vertices_[a], toC = vertices_[c] - vertices_[a];
        const Vector2 uvB = uvs_[b] - uvs_[a], uvC = uvs_[c] - uvs_[a];
        // Only the sign of the uv area is used: it turns mirrored triangles the right way, and
        // without a division by the area larger ones weigh more. A triangle with no uv area gets 0
        // and adds nothing. On the unit quad's first triangle it is -1, which makes `alongU` (1,
        // 0, 0) and `alongV` (0, 1, 0).
        const float winding = glm::sign(uvB.x * uvC.y - uvC.x * uvB.y);
        for (const int corner : {a, b, c}) {
            alongU[corner] += (toB * uvC.y - toC * uvB.y) * winding;
            alongV[corner] += (toC * uvB.x - toB * uvC.x) * winding;
        }
    }
    tangents_.resize(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const Vector3& normal = normals_[i];
        // Taking away the part along the normal leaves the tangent perpendicular to it.
        const Vector3 tangent = DirectionOr(alongU[i] - normal * glm::dot(normal, alongU[i]), {1, 0, 0});
        // For that quad, cross(normal, tangent) is (0, -1, 0), against `alongV`, so w is -1.
        tangents_[i] = {tangent, glm::dot(glm::cross(normal, tangent), alongV[i]) < 0 ? -1 : 1};
    }
    MarkStale(TangentChannel);
}

const Bounds& Mesh::GetBounds() const {
    if (bounds_) return *bounds_;
    // Starting from a vertex and not from zero keeps the origin out of the box: x values of 5 and
    // 7 give 5 to 7. An empty mesh gets an empty box at the origin.
    Vector3 min = vertices_.empty() ? Vector3(0) : vertices_.front();
    Vector3 max = min;
    for (const Vector3& vertex : vertices_) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    return bounds_.emplace(Bounds::FromCorners(min, max));
}

void Mesh::Bind() {
    if (!vertexArray_) vertexArray_ = GlName(GlName::Of::VertexArray);
    // Bound before any upload, because the vertex array records the attribute pointers and the
    // index buffer. Later calls with nothing stale need only this.
    glBindVertexArray(vertexArray_);
    if (stale_ == 0) return;
    UploadAttribute(PositionChannel, vertices_);
    UploadAttribute(NormalChannel, normals_);
    UploadAttribute(TangentChannel, tangents_);
    UploadAttribute(UvChannel, uvs_);
    UploadAttribute(ColorChannel, colors_);
    if (IsStale(IndexChannel)) UploadBuffer(IndexChannel, std::as_bytes(std::span(triangles_)));
    stale_ = 0;
}

template <class T>
void Mesh::UploadAttribute(Channel channel, const std::vector<T>& array) {
    if (!IsStale(channel)) return;
    // A disabled attribute gives the shader one constant value for all vertices, so the card never
    // reads past a short array.
    if (array.size() != vertices_.size()) return glDisableVertexAttribArray(channel);
    UploadBuffer(channel, std::as_bytes(std::span(array)));
    // The pointer refers to the buffer bound at this moment, so `UploadBuffer` has to run first.
    // The component count comes from the type: 2 floats for a `Vector2`, 4 for a `Color`.
    glVertexAttribPointer(channel, sizeof(T) / sizeof(float), GL_FLOAT, false, 0, nullptr);
    glEnableVertexAttribArray(channel);
}

void Mesh::UploadBuffer(Channel channel, std::span<const std::byte> bytes) {
    const GLenum kind = channel == IndexChannel ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    if (!buffers_[channel]) buffers_[channel] = GlName(GlName::Of::Buffer);
    glBindBuffer(kind, buffers_[channel]);
    // Replaces the whole buffer, so a changed length needs no special case.
    glBufferData(kind, std::ssize(bytes), bytes.data(), dynamic_ ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    ++Service<DrawCounters>().meshUploads;
}

}  // namespace vantro
