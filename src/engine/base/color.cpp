/*
 * Converts colours between floats, bytes, HSV and hex text. Both HSV functions count the hue in
 * sixths of the circle, and hex output goes through `ToColor32`, so it clamps and rounds likewise.
 */
#include "engine/base/color.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/math.h"

namespace vantro {

Color32 ToColor32(const Color& color) {
    // Clamping must come before the cast, which would wrap. 0.5 gives 127.5 and becomes 128.
    const auto toByte = [](float channel) { return static_cast<uint8_t>(std::lrint(Clamp01(channel) * 255)); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color ToColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

Hsv ToHsv(const Color& color) {
    const float max = std::max({color.r, color.g, color.b});
    const float range = max - std::min({color.r, color.g, color.b});
    // Black and greys leave here, before a division by zero.
    if (max == 0 || range == 0) return {0, 0, max};
    // Counted from the largest channel: red at 0, green at 2, blue at 4. For (1, 0, 0.5) this is
    // -0.5, which the return wraps to a hue of about 0.917.
    const float sixths = max == color.r   ? (color.g - color.b) / range
                         : max == color.g ? 2 + (color.b - color.r) / range
                                          : 4 + (color.r - color.g) / range;
    return {sixths < 0 ? sixths / 6 + 1 : sixths / 6, range / max, max};
}

Color FromHsv(const Hsv& hsv) {
    const auto channel = [&](float offset) {
        const float sixths = Repeat(offset + hsv.h * 6, 6);
        // Each channel dips from `v` as its distance around the circle grows. For pure red, offset
        // 5 gives min(5, -1), clamped to 0, so red stays 1; offsets 3 and 1 both give 1, so green
        // and blue are 0.
        return hsv.v - hsv.v * hsv.s * Clamp01(std::min(sixths, 4 - sixths));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    const size_t digits = text.size() == 3 || text.size() == 4 ? 1 : 2;
    if (digits == 2 && text.size() != 6 && text.size() != 8) return std::nullopt;

    float channels[] = {0, 0, 0, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so "1G" ends short and is
        // refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // Dividing by 15 equals doubling the digit: 8/15 is the same as 0x88/255.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string ToHexRgb(const Color& color) {
    const Color32 bytes = ToColor32(color);
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

}  // namespace vantro
