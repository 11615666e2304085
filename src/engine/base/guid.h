// Random bytes from the system, for identifiers that must differ between runs whatever the run's seed.
#pragma once

#include <array>
#include <string>

#include "engine/base/bytes.h"

namespace vantro {

Bytes RandomBytes(size_t count);

struct Guid {
    std::array<uint8_t, 16> bytes{};

    static Guid New();  // A random one (version 4).

    std::string ToString() const;  // "1b4e28ba-2fa1-41d2-883f-0016d3cca427"
};

}  // namespace vantro
