#include "engine/ui/text/fit_on_one_line.h"

#include <algorithm>
#include <string_view>

#include "engine/base/graphemes.h"
#include "engine/ui/text/bidi.h"
#include "engine/ui/text/text.h"

namespace vantro {
namespace {

bool Fits(const Text& text) {
    return text.PreferredWidth() <= text.GetRectTransform().GetRect().width;
}

// The largest of low..high that `fits`, where it holds up to some value and not after; low when none does.
template <class Number, class Fits>
Number LargestFitting(Number low, Number high, Fits fits) {
    while (low < high) {
        const Number middle = low + (high - low + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

}  // namespace

void FitOnOneLine(Text& text, const std::string& words, int largestSize, int smallestSize) {
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text.SetText(words);
    smallestSize = std::clamp(smallestSize, 1, std::max(largestSize, 1));
    text.SetFontSize(LargestFitting(smallestSize, largestSize, [&](int size) {
        text.SetFontSize(size);
        return Fits(text);
    }));
    if (Fits(text)) return;

    // A space before the "…" would only take room.
    const auto cut = [&](size_t count) {
        std::string_view start = LeadingCharacters(words, count, words.size());
        while (start.ends_with(' ')) start.remove_suffix(1);
        return Isolated(start) + "…";
    };
    // There are no more characters than bytes.
    text.SetText(cut(LargestFitting(size_t{0}, words.size(), [&](size_t count) {
        text.SetText(cut(count));
        return Fits(text);
    })));
}

}  // namespace vantro
