#include "launcher/update/side_file.h"

#include <vector>

#include "engine/base/digest.h"
#include "engine/base/parse.h"

namespace vantro {

SideFile SideFile::Read(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '|');
    if (parts.size() != 2) return {};
    return {std::string(Trim(parts[0])), ParseNumber<int64_t>(parts[1]).value_or(0)};
}

bool SideFile::Proves(ByteView body) const {
    return std::ssize(body) == size && Md5Hex(body) == digest;
}

}  // namespace vantro
