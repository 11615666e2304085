// Mesh effects that shade a graphic from one side to the other. They colour its vertices and add none, so a plain
// rectangle shows only the colours at the two ends. A mesh without extent takes the colour of the left or bottom end.
#pragma once

#include "engine/graphics/color_gradient.h"
#include "engine/ui/graphic/mesh_effect.h"

namespace vantro {

class GradientEffect : public MeshEffect {
protected:
    // Describes a field whose change calls for a new mesh.
    template <class Effect, class Held>
    static MemberOptions DescribeSetting(Description<Effect>& type, std::string_view name, Held Effect::*field);
};

// Replaces the colours, from top to bottom or else from left to right.
class Gradient : public GradientEffect {
public:
    static void Describe(Description<Gradient>& type);

    void SetColors(Color32 topColor, Color32 bottomColor);
    void ModifyMesh(UiMesh& mesh) override;

private:
    Color32 topColor_{255, 255, 255, 255};
    Color32 bottomColor_{0, 0, 0, 255};
    bool isTopToBottom_ = true;
};

// Replaces the colours, over a span that always includes the element's pivot.
class Gradient4LeftToRight : public GradientEffect {
public:
    static void Describe(Description<Gradient4LeftToRight>& type);

    void ModifyMesh(UiMesh& mesh) override;

private:
    Color32 leftColor_{0, 0, 0, 255};
    Color32 rightColor_{0, 0, 0, 255};
};

enum class GradientType { Horizontal, Vertical };
void Describe(Description<GradientType>& type);

enum class GradientBlend { Override, Add, Multiply };
void Describe(Description<GradientBlend>& type);

// Blends a gradient of any number of colours with the graphic's own.
class Gradient2HV : public GradientEffect {
public:
    static void Describe(Description<Gradient2HV>& type);

    Color BlendColor(Color own, Color gradient) const;
    void ModifyMesh(UiMesh& mesh) override;

private:
    GradientType type_ = GradientType::Horizontal;
    GradientBlend blend_ = GradientBlend::Multiply;
    float offset_ = 0;  // Shifts the gradient rightwards or upwards, by a share of the span.
    ColorGradient gradient_{{{0, Color::black}, {1, Color::white}}};
};

}  // namespace vantro
