// Takes the numbers and texts of an object stream from the front of its bytes, and never reads past their end.
#pragma once

#include <cstring>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/error.h"

namespace vantro::object_stream {

class Cursor {
public:
    explicit Cursor(ByteView bytes) : rest_(AsText(bytes)) {}

    std::string_view TakeBytes(uint64_t count) {
        if (count > rest_.size()) throw Error("The object stream is cut short");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Take() {
        T value;
        std::memcpy(&value, TakeBytes(sizeof(T)).data(), sizeof(T));
        return value;
    }

    int32_t TakeCount() {
        const auto count = Take<int32_t>();
        if (count < 0) throw Error("The object stream has a negative count");
        return count;
    }

    // Its length comes first, seven bits to a byte, in at most five bytes.
    std::string_view TakeText() {
        uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const uint64_t byte = Take<uint8_t>();
            length |= (byte & 0x7F) << shift;
            if (byte < 0x80) return TakeBytes(length);
        }
        throw Error("The object stream has a malformed text length");
    }

private:
    std::string_view rest_;
};

}  // namespace vantro::object_stream
