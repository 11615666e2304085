// Reads comma-separated text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/object.h"

namespace vantro {

struct CSV {
    using Row = std::vector<std::string>;

    static void Describe(Description<CSV>& type);

    // Only CR or CR LF ends a row; a lone LF belongs to its field.
    static std::vector<Row> Decode(std::string_view text);
};

}  // namespace vantro
