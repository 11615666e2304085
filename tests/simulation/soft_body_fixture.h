/*
 * Gives each test its own body, tunables and random source with a fixed seed. A test sets
 * `tunables`, builds and then steps; `Step` reads them anew each time, so they may change in
 * between.
 */
#pragma once

#include <vector>

#include "slime/simulation/soft_body.h"
#include "support/engine_test.h"

namespace vantro {

class SoftBodyTest : public testing::Test {
protected:
    // The namespace is spelled out because the member of the same name hides the free function.
    void Build(const SlimeGrid& grid = {}) { vantro::Build(body, grid, tunables, random); }

    StepEvents Step(const std::vector<FingerStroke>& fingers = {}) {
        return vantro::Step(body, tunables, {.fingers = fingers}, random);
    }

    // A flat sheet on which only fingers and bubbles move anything.
    void BuildLimp(const SlimeGrid& grid = {}) {
        tunables.stretchFactor = 0;
        tunables.velocityDecay = 0;
        Build(grid);
        for (Vector3& position : body.origPos) position.z = 0;
        // All three arrays must agree, or the sheet would not start flat and at rest.
        body.meshPointPos = body.prevPos = body.origPos;
    }

    Vector3& At(int x, int y) { return body.meshPointPos[body.grid.vi(x, y)]; }
    VectorData& VertexAt(int x, int y) { return body.vecData[body.grid.vi(x, y)]; }

    SlimeTunables tunables;
    SoftBody body;
    Random random{1};
};

}  // namespace vantro
