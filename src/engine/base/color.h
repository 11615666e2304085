// Colours as four floats and as four bytes, neither premultiplied, with the hexcone HSV model and hex notation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantro {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static const Color white, black, clear;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

// One pixel as textures and vertices store it.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

// Each from 0 to 1; hue is a fraction of the circle with red at 0. A grey has hue 0 and saturation 0.
struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
};

Color32 ToColor32(const Color& color);  // Clamps and rounds.
Color ToColor(Color32 color);

Hsv ToHsv(const Color& color);
Color FromHsv(const Hsv& hsv);  // Opaque. The hue wraps; nothing is clamped.

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHtmlColor(std::string_view text);
// "RRGGBB".
std::string ToHexRgb(const Color& color);

}  // namespace vantro
