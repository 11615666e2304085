// The slime files that a standard serialiser wrote, each with its record as JSON beside it.
#pragma once

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "slime/records/slime_file.h"
#include "support/engine_test.h"

namespace vantro {

inline Bytes SampleFile(const std::string& name) {
    return ReadFile(SourcePath("tests/data/slime-files/" + name + ".slm"));
}

inline SlimeData SampleRecord(const std::string& name) {
    return DecodeSlimeFile(SampleFile(name)).record;
}

}  // namespace vantro
