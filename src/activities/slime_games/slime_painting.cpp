/*
 * Keeps a picture's colours in memory, where they can be blended, and shows them on the slime
 * through a material of its own. `ShareAt` turns a screen point into the share of the slime that
 * `Stamp` takes, and each stamp ends in `Upload`.
 */
#include "activities/slime_games/slime_painting.h"

#include "core/util/rendering_helpers.h"
#include "core/util/texture_scaler.h"
#include "slime/records/resource_folders.h"

namespace vantro {

SlimePainting::SlimePainting(Slimer& slimer, Texture& picture) : texture_(TextureToReadable(picture)) {
    texture_->SetName(userTexture);
    // Scaled before the pixels are read, so that `pixels_` holds side * side colours, as the index
    // in `Stamp` assumes.
    TextureScaler::scale(*texture_, side, side);
    pixels_ = texture_->GetPixels();

    const Ref<Material> material = Ref(slimer.SlimeMaterial())->Clone();
    material->SetName("GuessMaterial");
    material->SetMainTexture(texture_);
    slimer.GetRenderer()->SetSharedMaterial(material);
}

Vector2 SlimePainting::ShareAt(const Slimer& slimer, Vector2 screenPoint) {
    const Camera& camera = Camera::RequireMain();
    const Transform& slime = slimer.GetTransform();
    // A screen point has no depth, so it is taken at the slime's distance from the camera.
    const float distance = glm::distance(slime.Position(), camera.GetTransform().Position());
    const Vector3 local = slime.InverseTransformPoint(camera.ScreenToWorldPoint({screenPoint, distance}));
    const Bounds& bounds = slimer.mesh->GetBounds();
    // With bounds from -2 to 2, a local 1 gives (1 + 2) / 4 = 0.75.
    return Vector2(local - bounds.Min()) / Vector2(bounds.Size());
}

const Finger* SlimePainting::StirringFinger() {
    const auto& fingers = Service<Input>().Fingers();
    return fingers.empty() || fingers.front().startedOverUi ? nullptr : &fingers.front();
}

glm::ivec2 SlimePainting::TexelAt(Vector2 share) {
    // Farther out than this no brush reaches the picture.
    const auto texel = [](float along) { return std::clamp(RoundToInt(along * (side - 1)), -side, 2 * side); };
    return {texel(share.x), texel(share.y)};
}

void SlimePainting::Upload() {
    if (!texture_) return;
    texture_->SetPixels(pixels_);
    texture_->Apply();
}

}  // namespace vantro
