/*
 * Turns one draw item into OpenGL's blending, colour mask, stencil, culling and depth state.
 * `SetFixedState` takes the shader's choices, and each choice is either a fixed number or the name
 * of a property. `NumberOf` resolves it through `PropertyOf`, and `Pick` turns the result into an
 * OpenGL constant. State belonging to a feature that is switched off is left as it was, so code
 * that depends on it must set it itself.
 */
#include "engine/graphics/gl/fixed_state.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/graphics/material.h"
#include "engine/graphics/shader_source.h"

namespace vantro {
namespace {

// In the order of the enumerations in render_state.h.
constexpr GLenum blendFactors[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};
// These are the faces that are thrown away, not the ones that stay visible.
constexpr GLenum culledFaces[] = {GL_NONE, GL_FRONT, GL_BACK};
constexpr GLenum comparisons[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                  GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum stencilOps[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR};

// A script may have put any number into a property.
GLenum Pick(std::span<const GLenum> table, int index) {
    // Numbers out of range take the nearest end: among the eight comparisons, 12 becomes index 7,
    // `GL_ALWAYS`, and -3 becomes index 0, `GL_NEVER`. The table must not be empty.
    return table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
}

// An empty property name means that the shader fixed the number itself. Otherwise the property's x
// is rounded, so 0.4 counts as 0.
int NumberOf(const StateChoice& choice, const DrawItem& item) {
    return choice.property.empty() ? choice.fixed : RoundToInt(PropertyOf(item, choice.property).value.x);
}

// Returns `on`, so that a caller can set the details of a feature only where it is in use.
bool Switch(GLenum stage, bool on) {
    (on ? glEnable : glDisable)(stage);
    return on;
}

// A source alpha of 0.5 over an empty target shows why the alpha factor is exchanged:
// `GL_SRC_ALPHA` would store 0.25, while `GL_ONE` stores 0.5, which matches a colour that was
// scaled by 0.5.
void SetBlending(const ShaderSource& shader, const DrawItem& item) {
    const auto factor = [&](const StateChoice& choice) { return Pick(blendFactors, NumberOf(choice, item)); };
    const GLenum source = factor(shader.blendSource), destination = factor(shader.blendDestination);
    // Alpha is coverage: multiplied by itself, it would no longer match the colour that the target holds.
    const GLenum alphaSource = factor(shader.alphaSource) == GL_SRC_ALPHA ? GL_ONE : factor(shader.alphaSource);
    const GLenum alphaDestination = factor(shader.alphaDestination);
    // One times the source plus zero times the target is a plain overwrite, which needs no
    // blending.
    const bool replaces =
        source == GL_ONE && destination == GL_ZERO && alphaSource == GL_ONE && alphaDestination == GL_ZERO;
    if (Switch(GL_BLEND, !replaces)) glBlendFuncSeparate(source, destination, alphaSource, alphaDestination);

    // Either the item or the shader can turn colour off, and the four channels go together. Such
    // an item can still mark the stencil.
    const bool writes = item.writesColor && NumberOf(shader.colorWrite, item) != 0;
    glColorMask(writes, writes, writes, writes);
}

// An item's own stencil overrides the shader's comparison, operation and reference together.
void SetStencil(const ShaderSource& shader, const DrawItem& item) {
    const std::optional<Stencil>& own = item.stencil;
    const GLenum compare =
        Pick(comparisons, own ? static_cast<int>(own->compare) : NumberOf(shader.stencilCompare, item));
    const GLenum pass = Pick(stencilOps, own ? static_cast<int>(own->pass) : NumberOf(shader.stencilPass, item));
    // The test can go only if it neither rejects nor writes. `GL_ALWAYS` with `GL_REPLACE` must
    // keep it on, because OpenGL updates no stencil while the test is off.
    if (!Switch(GL_STENCIL_TEST, compare != GL_ALWAYS || pass != GL_KEEP)) return;
    glStencilFunc(compare, own ? own->reference : NumberOf(shader.stencilReference, item), 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, pass);
}

}  // namespace

const ShaderProperty& PropertyOf(const DrawItem& item, std::string_view name) {
    // The item's properties may be null. The material's lookup is dereferenced unchecked, so the
    // name must be one that the shader declares.
    const ShaderProperty* own = item.properties ? item.properties->Find(name) : nullptr;
    return own ? *own : *item.material->FindProperty(name);
}

void SetFixedState(const DrawItem& item, bool flat) {
    const ShaderSource& shader = item.material->shader->Source();
    SetBlending(shader, item);
    SetStencil(shader, item);

    const GLenum culled = Pick(culledFaces, NumberOf(shader.cull, item));
    // `GL_NONE` is no valid argument for `glCullFace`, so it must switch culling off instead.
    if (Switch(GL_CULL_FACE, !flat && culled != GL_NONE)) glCullFace(culled);
    // With the depth test off OpenGL writes no depth either, so a flat item can leave the function
    // and the mask alone.
    if (Switch(GL_DEPTH_TEST, !flat)) {
        glDepthFunc(Pick(comparisons, NumberOf(shader.depthTest, item)));
        glDepthMask(NumberOf(shader.depthWrite, item) != 0);
    }
}

}  // namespace vantro
