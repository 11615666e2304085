/*
 * Raises bubbles on the slime's mesh at random and takes them down again. `MaybeRaiseBubble` makes
 * one attempt per call: it draws whether a bubble is due, picks a spot, tests it and then moves
 * the mesh points. Their state lives in the `SoftBody`, where a sticky bubble marks its points and
 * lists its neighbours for `PopBubble`.
 */
#include "slime/simulation/bubbles.h"

namespace vantro {
namespace {

constexpr float longestMeanWait = 250;  // In steps, at the lowest frequency.
constexpr int clearance = 3;            // In cells, from the border and from other bubbles.

constexpr float peakDepth = -2.5f;
constexpr float stickyPeakDepth = -3;
constexpr float sideDepth = 0.5f;
constexpr float cornerDepth = 0.3f;
constexpr float cornerTuck = 0.12f;  // The corners move this share of the way to the centre, to round the bubble.

constexpr glm::ivec2 ring[bubbleRingSize] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// A frequency of 0.5 gives a wait of 125 and so about one chance in 125 per step. From a wait of 1
// downwards a bubble is due at once, which also keeps empty ranges from the generator. At 0 none
// is due.
bool IsDue(float frequency, Random& random) {
    const int meanWait = TruncateToInt((1 - frequency) * longestMeanWait);
    return frequency > 0 && (meanWait <= 1 || random.Range(0, meanWait) == 0);
}

// Looks at a square of 7 by 7 points without testing bounds, so the spot must come from
// `PickInnerSpot`. Here just sticky bubbles set `isBubble`, so plain ones do not keep others away.
bool HasBubbleNear(const SoftBody& body, glm::ivec2 spot) {
    for (int y = spot.y - clearance; y <= spot.y + clearance; ++y) {
        for (int x = spot.x - clearance; x <= spot.x + clearance; ++x) {
            if (body.vecData[body.grid.vi(x, y)].isBubble) return true;
        }
    }
    return false;
}

void Raise(SoftBody& body, glm::ivec2 spot, bool isSticky) {
    const auto pinIfSticky = [&](int i) {
        if (isSticky) body.vecData[i].isBubble = body.vecData[i].isCurrentlyFixed = true;
    };
    const int centre = body.grid.vi(spot.x, spot.y);
    Vector3& peak = body.meshPointPos[centre];
    // Set before the ring is moved, because the corners are drawn towards this point.
    peak.z = isSticky ? stickyPeakDepth : peakDepth;
    pinIfSticky(centre);

    for (const glm::ivec2& offset : ring) {
        const int i = body.grid.vi(spot.x + offset.x, spot.y + offset.y);
        // Listed before fixed points are skipped, so `childBubbles` holds all eight neighbours,
        // even those that stay where they are.
        if (isSticky) body.vecData[centre].childBubbles.push_back(i);
        if (body.vecData[i].isCurrentlyFixed) continue;

        Vector3& position = body.meshPointPos[i];
        const bool isCorner = offset.x != 0 && offset.y != 0;
        // A corner one unit away in x and y ends up 0.88 away in both. The depth from this blend
        // is overwritten by the next line.
        if (isCorner) position = Lerp(position, peak, cornerTuck);
        position.z = isCorner ? cornerDepth : sideDepth;
        pinIfSticky(i);
    }
}

}  // namespace

std::optional<glm::ivec2> PickInnerSpot(const SlimeGrid& grid, Random& random) {
    // If point (6, 6) exists there are at least seven points each way, and the ranges below are
    // not empty: with seven, x is drawn from 3 up to 4.
    if (!grid.Contains(2 * clearance, 2 * clearance)) return std::nullopt;
    const int x = random.Range(clearance, grid.meshXPointCount - clearance);
    const int y = random.Range(clearance, grid.meshYPointCount - clearance);
    return glm::ivec2(x, y);
}

bool MaybeRaiseBubble(SoftBody& body, const SlimeTunables& tunables,
                      const std::function<bool(const Vector3&)>& isInView, Random& random) {
    if (!IsDue(tunables.bubbleFrequency, random)) return false;
    const std::optional<glm::ivec2> spot = PickInnerSpot(body.grid, random);
    if (!spot) return false;

    const int centre = body.grid.vi(spot->x, spot->y);
    // A rejected spot is not replaced by another, so bubbles come more rarely than the frequency
    // alone would give.
    if (body.vecData[centre].isCurrentlyFixed || HasBubbleNear(body, *spot)) return false;
    // Without a view test any place will do.
    if (isInView && !isInView(body.meshPointPos[centre])) return false;

    Raise(body, *spot, tunables.isStickyBubble);
    return true;
}

// A plain bubble has no listed neighbours, so the loop does nothing for it. The points keep their
// `isCurrentlyFixed` and their present position; just the marks, the list and the centre's
// previous depth are reset.
void PopBubble(SoftBody& body, int centre) {
    VectorData& bubble = body.vecData[centre];
    for (const int i : bubble.childBubbles) body.vecData[i].isBubble = false;
    bubble.isBubble = false;
    bubble.childBubbles.clear();
    body.prevPos[centre].z = 0;
}

}  // namespace vantro
