/*
 * Ties a decoration to a fixed point within one triangle of a grid cell. The constructor draws the
 * triangle and the three corner weights once; Update then blends the corners' present positions
 * with those weights and eases turn and stretch toward what the cell's shape asks for. Both are
 * carried over from one update to the next, so how fast they follow depends on the number of
 * updates, not on time.
 */
#include "slime/hosts/slime_child.h"

namespace vantro {
namespace {

constexpr float surfaceClearance = 0.2f;  // Keeps a decoration in front of the folds around it.
constexpr float depthScatter = 0.05f;
constexpr float smallestScale = 0.8f;

// Angles are degrees.
constexpr float steepestLean = 20;
// A depth difference of 0.1 to the corner already reaches the steepest lean of 20 degrees.
constexpr float tiltPerDepth = 200;
constexpr float turnPerSlope = 20;
constexpr float turnRate = 0.1f;

constexpr float mostStretch = 0.2f;
constexpr float bulge = 0.4f;  // Squeezed one way, a decoration grows by this share of it the other way.
constexpr float stretchRate = 0.05f;

float Lean(float degrees) {
    return std::clamp(degrees, -steepestLean, steepestLean);
}

}  // namespace

SlimeChild SlimeChild::Scattered(GameObject& object, int vId, float scale, float height, bool allow3dRotation,
                                 bool allowStretch, Random& random) {
    // Smaller z is nearer the viewer: a height of 0.1 gives -0.1 to -0.15. The draws stand in
    // separate statements because C++ leaves the order of evaluating arguments open, and a seeded
    // scatter must repeat.
    const float zdelta = -random.Range(0.0f, depthScatter) - height;
    // Stretching works along the decoration's own axes, so those must stay near the sheet's.
    const float turn = allowStretch ? random.Range(-steepestLean, steepestLean) : random.Range(0.0f, 360.0f);
    SlimeChild child(object, vId, scale * random.Range(smallestScale, 1.0f), allow3dRotation, zdelta, turn, random);
    child.allowStretch_ = allowStretch;
    return child;
}

SlimeChild SlimeChild::Placed(GameObject& object, int vId, float scale, bool allow3dRotation, float zdelta,
                              float zRotation) {
    // The point within the cell is still random, but comes from the run's numbers, so no seeded
    // scatter is disturbed.
    return {object, vId, scale, allow3dRotation, zdelta, zRotation, Service<Random>()};
}

SlimeChild::SlimeChild(GameObject& object, int vId, float scale, bool allow3dRotation, float zdelta, float zRotation,
                       Random& random)
    : object_(&object),
      vId_(vId),
      zdelta_(zdelta),
      baseZRotation_(zRotation),
      zRotation_(zRotation),
      baseScale_(object.GetTransform().LocalScale() * scale),
      allow3dRotation_(allow3dRotation) {
    // The square root makes every point of the triangle equally likely.
    const float outward = std::sqrt(random.Fraction());
    const float across = random.Fraction();
    // The weights add up to 1: outward 0.5 and across 0.25 give 0.5, 0.375 and 0.125.
    weights_ = {1 - outward, (1 - across) * outward, across * outward};
    inLowerTriangle_ = random.Range(0, 2) == 1;

    object.GetTransform().SetLocalScale(baseScale_);
    object.GetTransform().SetLocalEulerAngles({0, 0, zRotation});
}

void SlimeChild::Update(const SoftBody& body) {
    const std::vector<Vector3>& positions = body.meshPointPos;
    const int row = body.grid.meshXPointCount;
    // The cell reaches one row up and one vertex right. With 100 vertices in rows of 10, the last
    // `vId` let through is 88, whose opposite corner is 99.
    if (!object_ || vId_ < 0 || vId_ >= std::ssize(positions) - row - 1) return;

    const Vector3& corner = positions[vId_];
    const Vector3& right = positions[vId_ + 1];
    const Vector3& above = positions[vId_ + row];
    const Vector3& opposite = positions[vId_ + row + 1];
    const Vector3& side = inLowerTriangle_ ? right : above;

    Transform& transform = object_->GetTransform();
    const Vector3 point = weights_.x * corner + weights_.y * side + weights_.z * opposite;
    transform.SetPosition(point + Vector3(0, 0, zdelta_ - surfaceClearance));

    // Before the angles are set, as it updates `zRotation_`.
    Turn(right - corner);
    const auto tilt = [&](const Vector3& to) { return allow3dRotation_ ? Lean((to.z - corner.z) * tiltPerDepth) : 0; };
    transform.SetLocalEulerAngles({tilt(side), tilt(opposite), zRotation_});

    if (!allowStretch_) return;
    // The first cell's rest size stands for that of all cells, so the grid must be regular.
    Stretch({right.x - corner.x, above.y - corner.y}, body.origPos[row + 1] - body.origPos[0]);
    // Starts from the base scale, so that stretching does not build up from update to update.
    transform.SetLocalScale(baseScale_ * Vector3(stretch_, 1));
}

void SlimeChild::Turn(Vector2 cellBottom) {
    // A cell with no width has no slope to divide out, so the last turn stays.
    if (cellBottom.x == 0) return;
    zRotation_ = Lerp(zRotation_, baseZRotation_ + Lean(cellBottom.y / cellBottom.x * turnPerSlope), turnRate);
}

void SlimeChild::Stretch(Vector2 cellSize, Vector2 restSize) {
    const Vector2 strain = glm::clamp(cellSize / restSize, 1 - mostStretch, 1 + mostStretch);
    const Vector2 crosswise(strain.y, strain.x);
    // A cell at full width squeezed to 0.8 of its height aims at (1.08, 0.8), and each update goes
    // a twentieth of the way.
    stretch_ = Lerp(stretch_, strain * (1.0f + bulge * (1.0f - crosswise)), stretchRate);
}

void SlimeChild::Destroy() {
    // Qualified, since the member of the same name hides the free function. The null afterwards
    // makes a later Update do nothing.
    vantro::Destroy(object_);
    object_ = nullptr;
}

}  // namespace vantro
