// Uncovers the secret colour of a slime as it is stirred. What the player stirs turns white and, near the end, to the
// colour; then a spiral from the rim to the centre uncovers the rest.
#pragma once

#include <vector>

#include "activities/slime_games/slime_painting.h"

namespace vantro {

class ColorReveal {
public:
    // `painting` is what the slime shows, and `hue` its secret.
    ColorReveal(const Slimer& slimer, SlimePainting painting, float hue);

    // One frame. True when the slime was stirred in it, by the player or by the spiral.
    bool Advance(Slimer& slimer);

    float Progress() const { return seconds_ / (INIT_DURATION + FADE_DURATION); }  // It goes a little beyond 1.
    bool HasSpiralJustBegun() const { return frame_ == 1; }
    bool IsDone() const { return frame_ >= MAX_SPIRAL_FRAMES; }

private:
    static constexpr int MAX_SPIRAL_FRAMES = 145;
    static constexpr float INIT_DURATION = 5;  // Seconds of stirring before anything shows.
    static constexpr float FADE_DURATION = 10;
    static constexpr int RADIUS = 25;  // Texels.
    static constexpr float SQR_FADE_RADIUS = 225;

    Vector2 NextSpiralPoint();
    void Stir(Slimer& slimer, Vector2 screenPoint);
    void Uncover(Vector2 share);

    SlimePainting painting_;
    std::vector<Color> finalPixels_;
    float seconds_ = 0;  // Of stirring.
    int frame_ = 0;      // Of the spiral.
};

}  // namespace vantro
