// The files in tests/data/soft-body: a slime's tunables, the touches of each frame, and where its vertices must be
// after the last one.
#pragma once

#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "support/engine_test.h"

namespace vantro {

inline Json ReadReferenceMotion(const std::string& name) {
    return ParseJson(ReadTextFile(SourcePath("tests/data/soft-body/" + name + ".json")));
}

template <class Vector>
void ExpectPoints(const std::vector<Vector>& points, const Json& expected) {
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i) {
        for (int axis = 0; axis < Vector::length(); ++axis) {
            ASSERT_NEAR(points[i][axis], expected[i][axis].get<float>(), 1e-4f) << "vertex " << i;
        }
    }
}

}  // namespace vantro
