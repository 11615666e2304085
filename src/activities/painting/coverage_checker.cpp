/*
 * Tracks painting progress by removing check points from a list as the pen passes over them.
 * `Reset` loads that list from the check data and takes the pen's radius from the painter, so it
 * has to run again after either changes. Strokes go through `Drawing` until `EndDraw`, and erase
 * points for good; taps go through `ClickDraw`, which keeps what it removes in `tapped_` so that a
 * reverse tap can return it.
 */
#include "activities/painting/coverage_checker.h"

#include <algorithm>
#include <utility>

namespace vantro {
namespace {

constexpr float gridStepPerPenSize = 0.25f;
// A pen's rim is soft, so only this share of its radius counts as painted.
constexpr float solidShareOfPen = 0.75f;

}  // namespace

void CoverageChecker::Describe(Description<CoverageChecker>& type) {
    const Value none;
    type.Name("CoverageChecker").Base<Component>().Native();
    type.Field("canResetData", &CoverageChecker::canResetData);
    type.Property("painter", &CoverageChecker::painter_);
    type.Property("Progress", &CoverageChecker::Progress);
    type.Method("SetDataByTexture", &CoverageChecker::SetDataByTexture).Defaults(10);
    type.Method("Reset", &CoverageChecker::Reset);
    type.Method("Drawing", &CoverageChecker::Drawing).Defaults(none);
    type.Method("EndDraw", &CoverageChecker::EndDraw);
    type.Method("ClickDraw", &CoverageChecker::ClickDraw).Defaults(none, false);
    type.Method("CheckPosValid", &CoverageChecker::CheckPosValid).Defaults(none, false);
}

// The painter has to be found first, since `Reset` reads the pen's radius from it.
void CoverageChecker::Start() {
    painter_ = FindPainter();
    Reset();
}

// With 200 points at the last reset and 50 still uncovered, this is 0.75. A reverse tap makes it
// fall again.
float CoverageChecker::Progress() const {
    return totalCount_ == 0 ? 0 : 1 - static_cast<float>(uncovered_->size()) / static_cast<float>(totalCount_);
}

// `pen` and `brushScale` set the grid alone; the radius still comes from the painter. A 64-pixel
// pen at scale 0.5 gives a step of 64 * 0.5 * 0.25 = 8 pixels. Too small a pen throws before
// `data_` is touched, so the earlier data stays in use.
void CoverageChecker::SetDataByTexture(const Texture2D& picture, const Texture& pen, float brushScale, int minAlpha) {
    const Vector2 step = SizeOf(pen) * brushScale * gridStepPerPenSize;
    const int stepX = TruncateToInt(step.x), stepY = TruncateToInt(step.y);
    if (stepX < 1 || stepY < 1) {
        throw Error("A pen of {} x {} at a scale of {} is too small for a grid", pen.Width(), pen.Height(), brushScale);
    }
    const Ref<CheckData> data = MakeData();
    data->Sample(picture.Pixels(), stepX, stepY, minAlpha);
    data_ = data;
    Reset();
}

void CoverageChecker::Reset() {
    if (data_) {
        uncovered_ = canResetData ? std::make_shared<Points>(*data_->checkPoints) : data_->checkPoints;
        totalCount_ = uncovered_->size();
        tapped_.clear();
    }
    // Without a painter or a pen shape, the earlier radius stays. A pen of 64 x 32 at scale 0.5
    // has half extents of 0.16 and 0.08, so the radius is 0.08.
    if (const Texture* pen = painter_ ? painter_->PenShape() : nullptr) {
        const Vector2 extent = SizeOf(*pen) * painter_->brushScale * canvasUnitsPerPixel / 2.0f;
        penRadius_ = std::min(extent.x, extent.y);
    }
}

void CoverageChecker::Drawing(PaintPosition position, Camera* camera) {
    const Vector2 point = ScreenToLocal(position, camera, GetTransform());
    // A stroke's first position is exchanged for nothing, so it becomes both ends of an empty
    // segment: it covers no point and just marks where the stroke starts.
    CoverSegment(std::exchange(strokeEnd_, point).value_or(point), point);
}

// The pen is tried at every radius along the way, short of the end. Of those places only the nearest can decide about
// a point, so the cost does not grow with the length.
void CoverageChecker::CoverSegment(Vector2 from, Vector2 to) {
    const float length = glm::distance(from, to);
    // Prevents division by zero below; written as a negation, it also turns away NaN.
    if (!(length > 0 && penRadius_ > 0)) return;
    const Vector2 direction = (to - from) / length;
    // For a length of 0.25 and a radius of 0.1 this is ceil(2.5) - 1 = 2, so the places are 0, 0.1
    // and 0.2. A point 0.17 along rounds to place 2.
    const float lastPlace = std::max(std::ceil(length / penRadius_) - 1, 0.0f);
    std::erase_if(*uncovered_, [&](Vector2 point) {
        const float place = std::clamp(std::round(glm::dot(point - from, direction) / penRadius_), 0.0f, lastPlace);
        return IsNear(point, from + direction * place * penRadius_);
    });
}

void CoverageChecker::ClickDraw(PaintPosition position, Camera* camera, bool isReverse) {
    const Vector2 center = ScreenToLocal(position, camera, GetTransform());
    Points& from = isReverse ? tapped_ : *uncovered_;
    Points& to = isReverse ? *uncovered_ : tapped_;
    // The predicate is negated so that the near points gather at the end, and `near` is that tail.
    // It must be copied to the other list before it is erased here.
    const auto near = std::ranges::stable_partition(from, [&](Vector2 point) { return !IsNear(point, center); });
    to.insert(to.end(), near.begin(), near.end());
    from.erase(near.begin(), near.end());
}

bool CoverageChecker::CheckPosValid(PaintPosition position, Camera* camera, bool isReverse) const {
    const Vector2 center = ScreenToLocal(position, camera, GetTransform());
    return std::ranges::any_of(isReverse ? tapped_ : *uncovered_, [&](Vector2 point) { return IsNear(point, center); });
}

bool CoverageChecker::IsNear(Vector2 point, Vector2 center) const {
    return glm::distance(point, center) < penRadius_ * solidShareOfPen;
}

}  // namespace vantro
