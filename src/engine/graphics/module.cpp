/*
 * Registers the graphics classes for reflection and tells the asset system how to turn files into
 * graphics objects. `RegisterGraphics` is the entry point: it fills the given registry, then adds
 * the decoders to the shared `AssetDecoders` service.
 */
#include "engine/graphics/module.h"

#include "engine/assets/text_asset.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/color_gradient.h"
#include "engine/graphics/immediate.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/picture_assets.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/sprite_tweens.h"
#include "engine/reflect/registry.h"

namespace vantro {
namespace {

Ref<Object> DecodeMesh(const AssetFile& file) {
    const Ref<Mesh> mesh = Create<Mesh>();
    FillAssetFields(*mesh, AsText(file.bytes));
    // Checked before the recalculations, which return silently for a mesh that cannot be drawn and
    // would hide the mistake.
    if (!mesh->IsDrawable()) throw Error("the mesh has no triangles, or names a vertex that it does not have");
    // Normals the file provides are kept. This step comes before the tangents because they need
    // one normal for each vertex; a mesh without uvs stays without tangents.
    if (mesh->Normals().empty()) mesh->RecalculateNormals();
    if (mesh->Tangents().empty()) mesh->RecalculateTangents();
    return mesh;
}

Ref<Object> DecodeShader(const AssetFile& file) {
    return Create<Shader>(AsText(file.bytes));
}

Ref<Object> DecodeShaderInclude(const AssetFile& file) {
    return Create<TextAsset>(file.bytes);
}

// The same picture extensions appear for `Texture2D` and for `Sprite`, so the wanted type, and not
// the extension alone, has to settle which decoder runs.
void AddDecoders(AssetDecoders& decoders) {
    decoders.Add<Texture2D>({".png", ".jpg"}, &DecodeTextureAsset);
    decoders.Add<Sprite>({".png", ".jpg"}, &DecodeSpriteAsset);
    decoders.Add<Mesh>({".mesh"}, &DecodeMesh);
    decoders.Add<Shader>({".shader"}, &DecodeShader);
    decoders.Add<TextAsset>({".glsl"}, &DecodeShaderInclude);
    decoders.Add<Material>({".material"}, &DecodeFields<Material>);
}

}  // namespace

void RegisterGraphics(Registry& registry) {
    registry.Add<Texture, Texture2D, RenderTexture, FilterMode, TextureWrapMode, TextureFormat>();
    registry.Add<Mesh, Shader, Material, PropertyBlock, BlendMode, CullMode>();
    registry.Add<Sprite, SpriteMeshType, ColorGradient, GradientKey>();
    registry.Add<Renderer, MeshFilter, MeshRenderer, SpriteRenderer>();
    registry.Add<Camera, CameraClearFlags, Light, LightType, Rendering, Immediate>();
    // These are free functions, added as methods from outside so that the class itself need not
    // know of tweens.
    registry.Extend<SpriteRenderer>().Method("TweenColor", &TweenColor);
    registry.Extend<SpriteRenderer>().Method("TweenFade", &TweenFade);
    AddDecoders(Service<AssetDecoders>());
}

}  // namespace vantro
