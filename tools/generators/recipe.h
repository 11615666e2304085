// How to make one file of content. "Star.png.recipe" becomes "Star.png" in the package:
//
//     {"generator": "star", "points": 5, "color": "#FFD23F"}
//
// The generator "star" is the function `Bytes vantro::generators::star(const Recipe&)` in by_name/star.cpp; what
// several generators share lies beside this file. Generators run side by side and without an engine, and their results
// are cached: one must give the same bytes for the same recipe (seed a `Random` from it), and raise an `Error` for a
// recipe that it cannot follow.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/bytes.h"
#include "engine/base/color.h"
#include "engine/base/error.h"
#include "engine/io/json.h"

namespace vantro {

void from_json(const Json& json, Color& color);  // "#RRGGBB" and its kin.

class Recipe {
public:
    static constexpr std::string_view extension = ".recipe";

    explicit Recipe(std::string_view text);

    bool Has(const std::string& key) const { return fields_.contains(key); }
    // `T` is a number, a flag, a text, a `Color`, a `Json`, or a vector or array of these.
    template <class T>
    T Get(const std::string& key) const {
        if (!fields_.contains(key)) throw Error("\"{}\" is missing", key);
        try {
            return fields_[key].get<T>();
        } catch (const std::exception& error) {
            throw Error("\"{}\": {}", key, error.what());
        }
    }
    template <class T>
    T Get(const std::string& key, T fallback) const {
        return fields_.contains(key) ? Get<T>(key) : fallback;
    }

    // Runs its generator.
    Bytes Make() const;

private:
    Json fields_;
};

}  // namespace vantro
