// Reads a bare JSON array of records, by wrapping it into a record that the JSON mapper can take.
#pragma once

#include <string_view>
#include <vector>

#include "engine/io/json.h"

namespace vantro {

struct JsonHelper {
    template <class T>
    struct Wrapper {
        std::vector<T> array;

        static void Describe(Description<Wrapper>& type) {
            type.Name("Wrapper").Native();
            type.Field("array", &Wrapper::array);
        }
    };

    template <class T>
    static std::vector<T> getJsonArray(std::string_view json) {
        return FromJsonText<Wrapper<T>>(fmt::format("{{ \"array\": {}}}", json)).array;
    }
};

}  // namespace vantro
