// Colouring by stirring: the player picks a colour and strokes it into a pale slime. The brush turns the hue of the
// slime's own texture and adds to its saturation and value, so light and shade stay.
#pragma once

#include <span>
#include <string_view>

#include "activities/slime_games/slime_activity.h"
#include "engine/base/color.h"

namespace vantro {

class Image;
class SlimePainting;

class ColorizeSlime : public SlimeActivity {
public:
    static void Describe(Description<ColorizeSlime>& type);

    void Init();
    // `image` is a button of the palette. The one named "ColorRainbow" changes hue as it paints.
    void OnChangeColor(Image& image);
    // Ends the painting and shows a picture of it.
    void OnDone();
    void OnClose() { OnFinalize(); }
    bool OnFinalize();

    // There is no wallpaper or gallery service: these two only report the wish and look busy for a moment.
    void OnSetWallpaper();
    void OnSave();

protected:
    void Awake() override { TakePanel("ColorizePanel"); }
    void Start() override { RegisterFinalizer(&ColorizeSlime::OnFinalize); }

private:
    // It starts small and faint, and grows while the finger moves.
    struct Brush {
        static constexpr float smallest = 10;  // Texels.
        static constexpr float largest = 22;
        static constexpr float faintest = 0.15f;

        // False when the finger rests, which paints nothing.
        bool Follow(const Finger& finger);

        float radius = largest;
        float alpha = 0.4f;
    };

    Task RunAnimation();
    void Paint(SlimePainting& painting, std::span<const Hsv> hsvs, const Brush& brush, Vector2 screenPoint);
    void FadeStartPanel(bool show) const;
    void EndPainting() const;

    Task LookBusy(bool spendsSaveButton);
    void ReportDuration(std::string_view event) const;

    bool isActive_ = false;
    double startTime_ = 0;
    HueChange paintHSV_;
    bool isRainbow_ = false;
    TaskHandle painting_;
};

}  // namespace vantro
