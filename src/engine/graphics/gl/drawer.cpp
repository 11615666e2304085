/*
 * Draws a list of items in the given order with OpenGL ES. `DrawItems` binds the target and sets
 * what holds for the whole list, then a `Drawer` goes through the items. It sets the program,
 * uniforms and fixed state only where an item's surface differs from the previous one's, so
 * neighbours with the same surface are cheaper. Placement and tint are set for each item drawn.
 */
#include "engine/graphics/gl/drawer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/clock.h"
#include "engine/base/engine.h"
#include "engine/graphics/draw_counters.h"
#include "engine/graphics/gl/fixed_state.h"
#include "engine/graphics/gl/light_uniforms.h"
#include "engine/graphics/gl/program.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"

namespace vantro {
namespace {

// Compares everything that `SetSurface` takes from an item. A new field used there must be added
// here, or an item would be drawn with its predecessor's state. Materials and property blocks are
// compared by address, not by content.
bool HaveSameSurface(const DrawItem& a, const DrawItem& b) {
    return a.material == b.material && a.properties == b.properties && a.mainTexture == b.mainTexture &&
           a.layer == b.layer && a.stencil == b.stencil && a.writesColor == b.writesColor;
}

// What a mesh without one of the arrays is drawn with.
void SetMissingAttributes() {
    // GL uses these context-wide values while an attribute's array is off, so setting them once
    // serves the whole list.
    glVertexAttrib3f(Mesh::NormalChannel, 0, 0, -1);
    glVertexAttrib4f(Mesh::TangentChannel, 1, 0, 0, -1);
    glVertexAttrib2f(Mesh::UvChannel, 0, 0);
    glVertexAttrib4f(Mesh::ColorChannel, 1, 1, 1, 1);
}

class Drawer {
public:
    Drawer(const DrawView& view, const RenderTexture& target) : view_(view), target_(target) {}

    void Draw(const DrawItem& item) {
        if (!item.mesh || !item.material || !item.mesh->IsDrawable()) return;
        if (!previous_ || !HaveSameSurface(*previous_, item)) SetSurface(item);
        // Updated only after `SetSurface`, which still needs the previous layer, and also when
        // there is no program, so that further items with that surface are skipped without
        // choosing again.
        previous_ = &item;
        if (!program_) return;

        SetPlacement(item);
        item.mesh->Bind();
        const auto indices = static_cast<GLsizei>(item.mesh->Triangles().size());
        glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr);
        ++counters_.drawCalls;
        counters_.triangles += indices / 3;
    }

private:
    void SetSurface(const DrawItem& item) {
        const Program* before = std::exchange(program_, item.material->ChooseProgram());
        if (!program_) return;
        if (program_ != before) SetView();
        // For the first item `previous_` is null, but then the program has just changed from null
        // and the layer is not looked at. Uniforms belong to a program, so a new one needs view
        // and lights again.
        if (program_ != before || item.layer != previous_->layer) SetLightUniforms(*program_, view_.lights, item.layer);
        for (const Program::Uniform& uniform : program_->uniforms) SetProperty(uniform, item);
        SetFixedState(item, view_.flat);
    }

    void SetView() const {
        glUseProgram(program_->name);
        glUniformMatrix4fv(program_->viewProjection, 1, false, glm::value_ptr(view_.viewProjection));
        glUniform4fv(program_->eye, 1, glm::value_ptr(view_.eye));
        glUniform3f(program_->ambient, view_.ambient.r, view_.ambient.g, view_.ambient.b);
        glUniform1f(program_->time, static_cast<float>(Service<Clock>().Time()));
    }

    void SetProperty(const Program::Uniform& uniform, const DrawItem& item) const {
        const ShaderSource::Property& declared = *uniform.property;
        const ShaderProperty& property = PropertyOf(item, declared.name);
        if (declared.kind == ShaderSource::PropertyKind::Float) return glUniform1f(uniform.location, property.value.x);
        // No texture unit means a plain vector or colour.
        if (uniform.textureUnit < 0) return glUniform4fv(uniform.location, 1, glm::value_ptr(property.value));

        const bool replaced = item.mainTexture && declared.name == mainTextureProperty;
        // The item's own texture takes the place of the main texture alone; other textures still
        // come from the properties.
        Texture* texture = replaced ? item.mainTexture : property.texture.Get();
        // Sampling what is being drawn into is undefined.
        if (!texture || texture == &target_) texture = &Texture2D::Solid(declared.emptyTexture);
        glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
        texture->Bind();
        glUniform1i(uniform.location, uniform.textureUnit);
    }

    void SetPlacement(const DrawItem& item) const {
        const glm::mat3 axes(item.model);
        // A mirror turns the winding of every triangle.
        const bool mirrored = glm::determinant(axes) < 0;
        // Clockwise triangles face the front. A scale of (-1, 1, 1) has determinant -1 and turns
        // them, so the front face turns too and culling keeps the right side.
        glFrontFace(mirrored ? GL_CCW : GL_CW);
        glUniformMatrix4fv(program_->model, 1, false, glm::value_ptr(item.model));
        glUniform4f(program_->tint, item.tint.r, item.tint.g, item.tint.b, item.tint.a);
        // A negative location means that the program does not use the matrix, which saves working
        // it out.
        if (program_->normalMatrix < 0) return;
        // The inverse transpose up to a factor, and defined for a flattened object too.
        const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                                  glm::cross(axes[0], axes[1]));
        // The cofactors are the inverse transpose times the determinant: a scale of (2, 1, 1)
        // gives (1, 2, 2), twice (0.5, 1, 1). A mirror's determinant is negative and would point
        // the normals inwards, hence the sign. Their length is not kept.
        glUniformMatrix3fv(program_->normalMatrix, 1, false, glm::value_ptr(mirrored ? -cofactors : cofactors));
    }

    const DrawView& view_;
    const RenderTexture& target_;
    DrawCounters& counters_ = Service<DrawCounters>();
    const DrawItem* previous_ = nullptr;
    const Program* program_ = nullptr;
};

}  // namespace

void DrawItems(std::span<const DrawItem> items, const DrawView& view, RenderTexture& target,
               std::optional<PixelRect> viewport) {
    target.BindAsTarget();
    // Without a viewport the whole target is used.
    const PixelRect area = viewport.value_or(PixelRect{0, 0, target.Width(), target.Height()});
    glViewport(area.x, area.y, area.width, area.height);
    SetMissingAttributes();

    Drawer drawer(view, target);
    for (const DrawItem& item : items) drawer.Draw(item);
}

}  // namespace vantro
