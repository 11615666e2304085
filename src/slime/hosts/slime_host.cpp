/*
 * Builds a slime from its settings and material and keeps its mesh, colours and visibility in step
 * with them. `Rebuild` is the main path: body first, then mesh, colour table and decorations, each
 * relying on what came before. `UpdateMesh` copies the body's points into the mesh, and `Recolor`
 * works from the table that `BuildColorTable` adopts.
 */
#include "slime/hosts/slime_host.h"

#include "core/util/hue.h"
#include "core/util/rendering_helpers.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"

namespace vantro {

void SlimeHost::OnAttached() {
    GetGameObject().GetOrAddComponent<MeshFilter>();
    GetGameObject().GetOrAddComponent<MeshRenderer>();
}

void SlimeHost::Awake() {
    FindRig(GetGameObject());
    FindSounds(GetGameObject());
}

void SlimeHost::Start() {
    shakeDetector_ = ShakeDetector(Service<Input>().Acceleration());
}

Material* SlimeHost::SlimeMaterial() const {
    MeshRenderer* renderer = GetRenderer();
    return renderer ? renderer->OwnMaterial() : nullptr;
}

// `Build` comes first because it may raise an `Error` for a bad grid, and nothing else has changed
// by then. Creation of decorations that is still spread over frames is cancelled before the new
// set is made.
void SlimeHost::Rebuild() {
    Build(body, *this, *this, Service<Random>());
    xmid = Middle().x;
    ymid = Middle().y;
    KeepSoundLevels();
    BuildMesh();
    GetTransform().SetLocalRotation({});
    BuildColorTable();
    CancelChildCreation();
    CreateAllChildObjects();
}

void SlimeHost::BuildMesh() {
    constexpr Color blue{0, 0, 1, 1};
    Destroy(mesh);
    mesh = Create<Mesh>();
    mesh->MarkDynamic();
    mesh->SetTriangles(Triangles());
    mesh->SetColors(std::vector(VertexCount(), blue));
    mesh->SetUvs(TextureCoordinates());
    // Tangents need positions and normals, so these go in first. False keeps the plain texture
    // coordinates set just above.
    UpdateMesh(false);
    // Tangents follow the plain grid, whatever refraction then does to the texture.
    mesh->RecalculateTangents();
    UpdateMesh(body.isRefractionChanged);
    GetGameObject().GetOrAddComponent<MeshFilter>().mesh = mesh;
}

void SlimeHost::UpdateMesh(bool uvsChanged) {
    if (!mesh) return;
    mesh->SetVertices(body.meshPointPos);
    mesh->SetNormals(body.normals);
    if (uvsChanged) mesh->SetUvs(body.uvs);
}

// Not in the step, so that frames which are not drawn do not pay for it.
void SlimeHost::OnWillRenderObject() {
    MeshRenderer* renderer = GetRenderer();
    const auto* filter = GetGameObject().GetComponent<MeshFilter>();
    if (renderer) renderer->standIn = mesh && filter && filter->mesh == mesh ? skin_.Over(*mesh, body.grid) : nullptr;
}

void SlimeHost::OnDisable() {
    if (MeshRenderer* renderer = GetRenderer()) renderer->standIn = nullptr;
}

void SlimeHost::BuildColorTable() {
    Material* material = SlimeMaterial();
    if (!material || !material->MainTexture()) return;
    texture.Adopt(*material, traits.widestHueTable);
    if (overrideTextureHue) Recolor(textureOverrideColor);
}

// The flag is noted even without a material, since `DisableSlimeColor` goes by it.
void SlimeHost::Recolor(const Color& color) {
    lastOverrideTextureHue_ = overrideTextureHue;
    if (const Material* material = SlimeMaterial()) texture.Recolor(*material, color);
}

void SlimeHost::ChangeSlimeColor(const Color& color) {
    overrideTextureHue = true;
    textureOverrideColor = color;
    Recolor(color);
}

// Goes back to the table's average hue. The override is cleared before `Recolor` notes it, so a
// second call returns at once.
void SlimeHost::DisableSlimeColor() {
    if (!lastOverrideTextureHue_) return;
    overrideTextureHue = false;
    Recolor(ConvertSlimeTextureHSVToColor(texture.table.averageHue, 0, 0));
}

void SlimeHost::SetShown(bool shown) {
    isPlaying = shown;
    if (MeshRenderer* renderer = GetRenderer()) renderer->SetEnabled(shown);
    if (SlimeChildren) SlimeChildren->SetActive(shown);
}

// `EnableSlimeGraphics` only shows the slime again; the textures let go here have to be set anew.
void SlimeHost::DisableSlimeGraphics() {
    SetShown(false);
    ReleaseTextures();
    UnloadUnusedAssets();
}

void SlimeHost::ReleaseTextures() {
    texture.Release();
    Material* material = SlimeMaterial();
    if (!material) return;
    // Not destroyed outright: one of them may be a resource that others use too.
    material->SetMainTexture(nullptr);
    material->SetTexture("_BumpMap", nullptr);
}

Ref<Texture2D> SlimeHost::RenderSlimeIcon(int width, int height) {
    if (!TxCamera) throw Error("The scene has no camera \"TxCamera\" to draw icons with");
    const Ref<GameObject> cameraObject = &TxCamera->GetGameObject();
    cameraObject->SetActive(true);
    // Switches the camera off again even if rendering throws.
    const ScopeGuard putAway([&] { cameraObject->SetActive(false); });
    return RenderToTexture(*TxCamera, width, height, slimeRenderLayers(), nullptr);
}

}  // namespace vantro
