// Where the lines of a recycling list lie. A line is a column of a horizontal list and a row of a vertical one.
// Distances run from the list's start, in doubles: the far end of a long list is beyond a float's precision.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/math.h"

namespace vantro {

struct ListGeometry {
    int itemCount = 0;
    int lanes = 1;  // Items in a line.
    double cellLength = 0;
    double pitch = 1;    // From one line to the next.
    double padding = 0;  // Before the first line and after the last.
    double viewLength = 0;

    int LineCount() const { return itemCount / lanes + (itemCount % lanes != 0 ? 1 : 0); }
    int FirstItemOf(int line) const { return static_cast<int>(std::min<int64_t>(int64_t{line} * lanes, itemCount)); }

    // The farthest that the view can be from the start.
    double LongestScroll() const {
        return std::max(2 * padding + (LineCount() - 1) * pitch + cellLength - viewLength, 0.0);
    }
    // With the view that far from the start: the first line in it, and the first beyond it.
    int FirstLineInView(double scroll) const { return Line(std::floor((scroll - padding - cellLength) / pitch) + 1); }
    int FirstLineBeyondView(double scroll) const { return Line(std::ceil((scroll - padding + viewLength) / pitch)); }

private:
    int Line(double line) const { return std::clamp(TruncateToInt(line), 0, LineCount()); }
};

}  // namespace vantro
