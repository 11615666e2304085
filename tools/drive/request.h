// One line of input, with checked access to its keys. A missing or unfit value raises an `Error` that names the key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/json.h"

namespace vantro {

class Request {
public:
    explicit Request(std::string_view line);

    // A null counts as left out.
    bool Has(const char* key) const { return json_.contains(key) && !json_[key].is_null(); }

    std::string Text(const char* key) const;
    std::optional<std::string> OptionalText(const char* key) const;
    bool Flag(const char* key) const;
    double Number(const char* key, double min, double max) const;
    int Count(const char* key, int max) const;  // A whole number from 0.
    float Coordinate(const char* key) const;
    Vector3 Vector(const char* key) const;

private:
    const Json& At(const char* key) const;

    Json json_;
};

}  // namespace vantro
