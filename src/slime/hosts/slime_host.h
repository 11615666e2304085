// Puts a soft body into the scene: it steps the body with the player's fingers and shakes, and shows, lights, sounds,
// colours and decorates the result. `SlimeCore` and `Slimer` are both one, and differ in who gives them their look.
//
// Its settings are the public fields of its plain bases, under the names that scripts and records use.
#pragma once

#include <span>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_listener.h"
#include "engine/graphics/texture2d.h"
#include "slime/hosts/decorations.h"
#include "slime/hosts/slime_rig.h"
#include "slime/hosts/slime_skin.h"
#include "slime/hosts/slime_sounds.h"
#include "slime/hosts/slime_texture.h"
#include "slime/simulation/shake_detector.h"
#include "slime/simulation/soft_body.h"

namespace vantro {

class SlimeHost : public Component,
                  public RenderListener,
                  public SlimeGrid,
                  public SlimeTunables,
                  public SlimeRig,
                  public SlimeSounds,
                  public Decorations {
public:
    // Where the two hosts differ in what they share.
    struct Traits {
        int widestHueTable = Bitmap::longestSide;
        bool copiesDecorationMaterials = false;  // Before it changes their queues.
        bool logsDecorations = false;
    };

    static void Describe(Description<SlimeHost>& type);

    const Traits traits;

    SoftBody body;  // Empty until the first build.
    Ref<Mesh> mesh;
    SlimeTexture texture;
    int xmid = 0;  // Where the springs' order begins. Each build sets it to the middle vertex.
    int ymid = 0;
    bool isPlaying = true;  // False while the slime is hidden.

    // Null if it has been destroyed.
    MeshRenderer* GetRenderer() const { return GetGameObject().GetComponent<MeshRenderer>(); }
    // The renderer's first material, made its own; null if it has none.
    Material* SlimeMaterial() const;

    // What tells this slime from every other, such as its UUID; empty when it has none. Its decorations are scattered
    // from it.
    virtual std::string Identity() const { return {}; }

    // Whether a finger is stirring the slime in this frame.
    bool IsFingerActive() const { return isFingerActive_; }

    void EnableSlimeGraphics() { SetShown(true); }
    // Also lets go of the material's main texture and normal map.
    void DisableSlimeGraphics();

    void ChangeSlimeColor(const Color& color);
    void DisableSlimeColor();

    // Replaces the decorations, over about `frameCount` frames. It does nothing until it is started or advanced.
    Task CreateChildObjects(int frameCount) { return CreateChildren(this, frameCount); }
    void CreateAllChildObjects() { CreateChildObjects(0).RunToEnd(); }

    // Through the icon camera.
    Ref<Texture2D> RenderSlimeIcon(int width, int height);

protected:
    explicit SlimeHost(const Traits& hostTraits) : traits(hostTraits) {}

    // Starts over from the present settings and material: body, mesh, colour table and decorations.
    void Rebuild();
    void ReleaseTextures();

    void OnAttached() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override { ReleaseMaterials(); }
    void OnWillRenderObject() override;

private:
    void BuildMesh();
    void BuildColorTable();
    void Recolor(const Color& color);
    void SetShown(bool shown);

    StepEvents StepBody();
    bool IsShaken();
    void ReadFingers();
    bool IsInView(const Vector3& localPoint) const;
    void ApplySpecialEffects();
    void UpdateMesh(bool uvsChanged);

    SlimeSkin skin_;
    ShakeDetector shakeDetector_;
    std::vector<FingerStroke> strokes_;         // This frame's.
    std::vector<FingerStroke> holdingStrokes_;  // The same fingers, still, for the frame's further steps.
    float owedTime_ = 0;                        // Seconds of frame time that no step has covered yet.
    bool isFingerActive_ = false;
    bool lastOverrideTextureHue_ = false;  // At the last recolour.
};

}  // namespace vantro
