/*
 * Runs the reveal on one clock, seconds_, which advances while the slime is stirred and, past
 * 13.5, also by itself. For the first 5 seconds stirring uncovers nothing; after that strokes do,
 * and from 16 the spiral supplies one point per frame. Advance picks the point, Stir turns it into
 * a share of the slime, and Uncover stamps it into the painting. A frame_ above 0 tells the later
 * steps that the spiral is at work.
 */
#include "activities/slime_games/color_reveal.h"

#include <utility>

#include "core/util/texture_scaler.h"
#include "engine/base/clock.h"
#include "engine/base/profile.h"

namespace vantro {
namespace {

constexpr float editorSkipSeconds = 5;
constexpr float selfRunningProgress = 0.9f;  // From here on it ends without the player.
constexpr float pauseBeforeSpiral = 1;
constexpr float spiralTurns = 8;
constexpr float spiralDepth = 1.2f;
constexpr float spiralKick = 0.3f;
constexpr float fingerRimWeight = 0.6f;

// One colour for each texel of the painting, looked up by the index that Stamp passes; hence the
// scaling from the source size.
std::vector<Color> FinalPixels(const Slimer& slimer, float hue) {
    constexpr int side = SlimePainting::sourceSide;
    std::vector<Color> colors(size_t{side} * side);
    slimer.ChangeArrayHueSaturation(colors, hue, 0, 0);
    const Ref<Texture2D> texture = Create<Texture2D>(side, side, TextureFormat::Rgba32, false);
    texture->SetPixels(colors);
    TextureScaler::scale(*texture, SlimePainting::side, SlimePainting::side);
    return texture->GetPixels();
}

// The spiral is no real finger, so it moves the slime by itself: toward the centre and up.
void Swirl(SoftBody& body, Vector2 share) {
    const auto inner = [](float along, int count) {
        return std::clamp(RoundToInt(along * static_cast<float>(count - 1)), 1, count - 2);
    };
    // Has to come before the clamping: with fewer than 3 points along a side, count - 2 falls
    // below 1, and std::clamp needs ordered bounds.
    if (body.grid.IsBorder(1, 1)) return;  // Too small a grid to have an inner vertex.
    const glm::ivec2 vertex(inner(share.x, body.grid.meshXPointCount), inner(share.y, body.grid.meshYPointCount));
    Poke(body, vertex, Vector3(share - 0.5f, spiralDepth) * -spiralKick);
}

}  // namespace

ColorReveal::ColorReveal(const Slimer& slimer, SlimePainting painting, float hue)
    : painting_(std::move(painting)), finalPixels_(FinalPixels(slimer, hue)) {}

bool ColorReveal::Advance(Slimer& slimer) {
    if (Slimer::IsEditorKey(Key::LeftShift)) seconds_ += editorSkipSeconds;

    const bool isSpiralling = seconds_ >= INIT_DURATION + FADE_DURATION + pauseBeforeSpiral;
    const Finger* finger = SlimePainting::StirringFinger();
    const bool isStirred = isSpiralling || (finger && finger->Delta() != Vector2(0));
    if (isStirred) Stir(slimer, isSpiralling ? NextSpiralPoint() : finger->position);
    // Without the second condition, a player who stops at 14 seconds would never reach the spiral.
    if (isStirred || Progress() > selfRunningProgress) seconds_ += Service<Clock>().DeltaTime();
    return isStirred;
}

Vector2 ColorReveal::NextSpiralPoint() {
    const Screen& screen = Service<Screen>();
    const Vector2 middle = Vector2(screen.width, screen.height) / 2.0f;
    // Frame 1 has 144/145 left and frame 145 lands on the centre. At 0.5 the radius is 0.62 of
    // half the screen's width, with 6.5 turns to go. Once IsDone is true no further call may
    // follow: a negative base would make the powers NaN.
    const float left = static_cast<float>(MAX_SPIRAL_FRAMES - ++frame_) / MAX_SPIRAL_FRAMES;
    const float radius = std::pow(left, 0.7f) * middle.x;
    const float angle = spiralTurns * 2 * pi * std::pow(left, 0.3f);
    return middle + radius * Vector2(std::cos(angle), std::sin(angle));
}

void ColorReveal::Stir(Slimer& slimer, Vector2 screenPoint) {
    const Vector2 share = SlimePainting::ShareAt(slimer, screenPoint);
    if (frame_ > 0) Swirl(slimer.body, share);
    if (seconds_ > INIT_DURATION) Uncover(share);
}

void ColorReveal::Uncover(Vector2 share) {
    // The colour comes only in the last sixth of the fade.
    const float revealed = std::max(0.0f, Clamp01((seconds_ - INIT_DURATION) / FADE_DURATION) * 6 - 5);
    const float rimWeight = frame_ > 0 ? 1 : fingerRimWeight;
    painting_.Stamp(share, RADIUS, [&](Color& texel, int index, float depth) {
        // At depth 90 the weight is 90/225 = 0.4 in the spiral, but 0.24 under a finger.
        const float weight = depth > SQR_FADE_RADIUS ? 1 : rimWeight * depth / SQR_FADE_RADIUS;
        texel = Lerp(texel, Lerp(Color::white, finalPixels_[index], revealed), weight).WithAlpha(texel.a);
    });
}

}  // namespace vantro
