// The base of all that a canvas draws and that a pointer can hit. By itself it is a rectangle of one colour.
//
// A subclass makes its triangles in `OnPopulateMesh`, and marks itself dirty when a setting changes. One that overrides
// a component callback calls this class's too.
#pragma once

#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/canvas/rebuild_cycle.h"
#include "engine/ui/rect/ui_behaviour.h"

namespace vantro {

class Camera;

class Graphic : public UiBehaviour, public CanvasElement {
public:
    static void Describe(Description<Graphic>& type);

    bool raycastTarget = true;
    bool maskable = true;  // The masks above it clip it.

    Color GetColor() const { return color_; }
    void SetColor(Color color) { SetShape(color_, color); }

    // The shared default unless it has been given one.
    Material& GetMaterial() const;
    void SetMaterial(Material* material);
    // Null for the material's own.
    virtual Texture* MainTexture() const { return nullptr; }

    Canvas* GetCanvas() const;
    CanvasRenderer& GetRenderer() { return renderer_; }

    // Moves the renderer's tint, which multiplies the colour: how controls show their state. At once when `seconds`
    // is 0 or the graphic is not enabled.
    void CrossFadeColor(Color tint, float seconds, bool ignoreTimeScale = true);
    void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale = true);

    // Whether a pointer there hits it: it is a raycast target, the point is in its rectangle, and no `RaycastFilter` on
    // its object or above it, up to the canvas that sorts it, refuses.
    bool Raycast(Vector2 screenPoint, Camera* eventCamera);

    // Gives the rectangle the size of what is shown, where that has one.
    virtual void SetNativeSize() {}

    void SetAllDirty();
    void SetLayoutDirty();
    virtual void SetVerticesDirty();
    void SetMaterialDirty();

    void Rebuild(CanvasUpdate stage) override;

protected:
    // `mesh` comes empty.
    virtual void OnPopulateMesh(UiMesh& mesh);

    // For a setting that the mesh depends on. True when it changed.
    template <class T>
    bool SetShape(T& setting, const T& value) {
        if (setting == value) return false;
        setting = value;
        SetVerticesDirty();
        return true;
    }
    // Joins its anchors, so that `size` is its true size.
    void SetFixedSize(Vector2 size);

    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override;
    void OnRectChanged() override;
    void OnTransformParentChanged() override { SetAllDirty(); }

private:
    void RebuildMesh();
    void RebuildMaterial();
    Task Fade(Color from, float seconds, bool ignoreTimeScale);

    Color color_ = Color::white;
    Ref<Material> material_;

    CanvasRenderer renderer_;
    bool verticesDirty_ = false;
    bool materialDirty_ = false;
    Color targetTint_ = Color::white;
    TaskHandle fade_;
};

}  // namespace vantro
