// "<object>.txt" beside a zip, or beside a file list, holds the object's digest, "|" and its size. It shows that the
// object came whole, as the server was given it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace vantro {

inline std::string SideFileName(const std::string& object) {
    return object + ".txt";
}

struct SideFile {
    std::string digest;  // Empty when there is no such file, or it is not of that form.
    int64_t size = 0;    // A hint; 0 when it is not given.

    static SideFile Read(std::string_view text);

    // The size first, so that a body cut short costs no digest.
    bool Proves(ByteView body) const;
};

}  // namespace vantro
