/*
 * Recolours the vertices of a finished mesh by their place along one axis. Each effect chooses a
 * span, an axis and a colour function, and `Shade` walks the vertices with them; a disabled effect
 * leaves the mesh as it was. Settings changed through the descriptions or `SetColors` mark the
 * graphic dirty, so that its mesh is made and shaded anew.
 */
#include "activities/widgets/shapes/gradients.h"

#include <utility>

#include "engine/base/log.h"

namespace vantro {
namespace {

// `colorAt` takes a vertex's own colour, and its place from 0 to 1 along that axis of `span`.
template <class ColorAt>
void Shade(UiMesh& mesh, const Bounds& span, int axis, ColorAt colorAt) {
    for (UiVertex& vertex : mesh.vertices) {
        const float place = InverseLerp(span.Min()[axis], span.Max()[axis], vertex.position[axis]);
        vertex.color = ToColor32(colorAt(ToColor(vertex.color), place));
    }
}

// The vertex's own colour is dropped, alpha included, so whatever the graphic or an earlier effect
// put there is lost.
auto Between(Color32 from, Color32 to) {
    return [=](Color, float place) { return Lerp(ToColor(from), ToColor(to), place); };
}

}  // namespace

template <class Effect, class Held>
MemberOptions GradientEffect::DescribeSetting(Description<Effect>& type, std::string_view name, Held Effect::*field) {
    // Writing the field alone would leave the old colours on show.
    const auto set = [field](Effect& self, Held value) {
        self.*field = std::move(value);
        self.SetGraphicDirty();
    };
    return type.Property(name, field, set).Stored();
}

void Gradient::Describe(Description<Gradient>& type) {
    type.Name("Gradient").Base<MeshEffect>();
    DescribeSetting(type, "topColor", &Gradient::topColor_).Native();
    DescribeSetting(type, "bottomColor", &Gradient::bottomColor_).Native();
    DescribeSetting(type, "isTopToBottom", &Gradient::isTopToBottom_);
    type.Method("SetColors", &Gradient::SetColors);
    type.Method("SetColors",
                [](Gradient& self, Color top, Color bottom) { self.SetColors(ToColor32(top), ToColor32(bottom)); });
}

void Gradient::SetColors(Color32 topColor, Color32 bottomColor) {
    topColor_ = topColor;
    bottomColor_ = bottomColor;
    SetGraphicDirty();
}

void Gradient::ModifyMesh(UiMesh& mesh) {
    if (!IsActiveAndEnabled()) return;
    if (isTopToBottom_) {
        // Place 0 is the lower edge, so the bottom colour comes first: at y 75 of a span from 0 to
        // 100, the result is three quarters of the way to `topColor_`.
        Shade(mesh, mesh.GetBounds(), 1, Between(bottomColor_, topColor_));
    } else {
        Shade(mesh, mesh.GetBounds(), 0, Between(topColor_, bottomColor_));
    }
}

void Gradient4LeftToRight::Describe(Description<Gradient4LeftToRight>& type) {
    type.Name("Gradient4LeftToRight").Base<MeshEffect>().Native();
    DescribeSetting(type, "leftColor", &Gradient4LeftToRight::leftColor_);
    DescribeSetting(type, "rightColor", &Gradient4LeftToRight::rightColor_);
}

void Gradient4LeftToRight::ModifyMesh(UiMesh& mesh) {
    if (!IsActiveAndEnabled()) return;
    mesh.SetTriangleStream(mesh.TriangleStream());
    LogInfo("{}", mesh.vertices.size());
    Bounds span = mesh.GetBounds();
    // The pivot is the origin of the mesh's space. A mesh from x 20 to 120 is measured from 0 to
    // 120, so its left edge is already a sixth of the way to `rightColor_`.
    span.Encapsulate({});
    Shade(mesh, span, 0, Between(leftColor_, rightColor_));
}

void Describe(Description<GradientType>& type) {
    using enum GradientType;
    type.Name("GradientType").Enumerators({{"Horizontal", Horizontal}, {"Vertical", Vertical}});
}

void Describe(Description<GradientBlend>& type) {
    using enum GradientBlend;
    type.Name("Blend").Enumerators({{"Override", Override}, {"Add", Add}, {"Multiply", Multiply}}).Open();
}

void Gradient2HV::Describe(Description<Gradient2HV>& type) {
    type.Name("Gradient2HV").Base<MeshEffect>();
    DescribeSetting(type, "GradientType", &Gradient2HV::type_);
    DescribeSetting(type, "BlendMode", &Gradient2HV::blend_);
    DescribeSetting(type, "Offset", &Gradient2HV::offset_);
    DescribeSetting(type, "EffectGradient", &Gradient2HV::gradient_);
    type.Method("BlendColor", &Gradient2HV::BlendColor);
}

Color Gradient2HV::BlendColor(Color own, Color gradient) const {
    if (blend_ == GradientBlend::Multiply) return own * gradient;
    return blend_ == GradientBlend::Add ? own + gradient : gradient;
}

void Gradient2HV::ModifyMesh(UiMesh& mesh) {
    if (!IsActiveAndEnabled()) return;
    // With an offset of 0.25, the vertex halfway along gets the gradient's colour at 0.25. Places
    // near an end can then fall outside 0 to 1, and are passed on as they are.
    Shade(mesh, mesh.GetBounds(), type_ == GradientType::Horizontal ? 0 : 1,
          [this](Color own, float place) { return BlendColor(own, gradient_.Evaluate(place - offset_)); });
}

}  // namespace vantro
