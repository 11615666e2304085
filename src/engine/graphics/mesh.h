// Triangles to draw; clockwise ones face front. Only the arrays that changed are sent to the card, at the next draw.
//
// The arrays may be set in any order. One whose length is not the vertex count is ignored, and while an index lies
// beyond the vertices nothing is drawn.
//
// A `.mesh` file is JSON with the described fields; normals and tangents that it leaves out are calculated:
//
//     {"vertices": [[0, 0, 0], …], "triangles": [0, 1, 2, …], "uv": [[0, 0], …], "colors": [[1, 1, 1, 1], …]}
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/graphics/gl/gl_name.h"
#include "engine/reflect/object.h"

namespace vantro {

class Mesh : public Object {
public:
    // The number is also the attribute's location in shaders.
    enum Channel { PositionChannel, NormalChannel, TangentChannel, UvChannel, ColorChannel, IndexChannel };

    static void Describe(Description<Mesh>& type);

    // A rectangle in the xy plane that faces the viewer, with normals and tangents.
    static Ref<Mesh> Quad(const Rect& area, const Rect& uv = {0, 0, 1, 1});

    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<Vector3>& Normals() const { return normals_; }
    const std::vector<Vector4>& Tangents() const { return tangents_; }
    const std::vector<Vector2>& Uvs() const { return uvs_; }
    const std::vector<Color>& Colors() const { return colors_; }
    const std::vector<int>& Triangles() const { return triangles_; }

    // These copy, and allocate nothing unless the array grows.
    void SetVertices(std::span<const Vector3> vertices);
    void SetNormals(std::span<const Vector3> normals);
    void SetTangents(std::span<const Vector4> tangents);  // The bitangent is cross(normal, xyz) * w.
    void SetUvs(std::span<const Vector2> uvs);
    void SetColors(std::span<const Color> colors);
    void SetTriangles(std::span<const int> indices);  // Three each and none negative, or an `Error`.

    void RecalculateNormals();
    void RecalculateTangents();
    // Around the present vertices, worked out when asked for.
    const Bounds& GetBounds() const;
    // Holds until the vertices change. It spares a mesh that is rewritten in every frame from being measured.
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

    // A hint that it is rewritten often.
    void MarkDynamic() { dynamic_ = true; }

    // True when it has triangles and all their vertices.
    bool IsDrawable() const { return !triangles_.empty() && highestIndex_ < VertexCount(); }

    // For the drawing code: brings the card's copy up to date and binds it.
    void Bind();

private:
    template <class T>
    void Assign(Channel channel, std::vector<T>& array, std::span<const T> values);
    template <class T>
    void UploadAttribute(Channel channel, const std::vector<T>& array);
    void UploadBuffer(Channel channel, std::span<const std::byte> bytes);
    void MarkStale(Channel channel) { stale_ |= 1u << channel; }
    bool IsStale(Channel channel) const { return (stale_ >> channel & 1) != 0; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    int highestIndex_ = -1;
    mutable std::optional<Bounds> bounds_;

    bool dynamic_ = false;
    unsigned stale_ = ~0u;  // One bit for each channel.
    GlName vertexArray_;
    std::array<GlName, IndexChannel + 1> buffers_;
};

}  // namespace vantro
