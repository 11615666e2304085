/*
 * Turns a recipe's text into bytes: the constructor parses it, and Make compares the "generator"
 * field with the names in generator_table.inc, which is included twice, once to declare the
 * functions and once to build the comparisons.
 */
#include "generators/recipe.h"

namespace vantro {

namespace generators {
#define GENERATOR(name) Bytes name(const Recipe& recipe);
#include "generator_table.inc"
#undef GENERATOR
}  // namespace generators

void from_json(const Json& json, Color& color) {
    const std::optional<Color> parsed = ParseHtmlColor(json.get<std::string>());
    if (!parsed) throw Error("{} is no colour", FormatJson(json));
    color = *parsed;
}

Recipe::Recipe(std::string_view text) : fields_(ParseJson(text)) {}

Bytes Recipe::Make() const {
    const auto wanted = Get<std::string>("generator");
#define GENERATOR(name) \
    if (wanted == #name) return generators::name(*this);
#include "generator_table.inc"
#undef GENERATOR
    throw Error("there is no generator \"{}\"", wanted);
}

}  // namespace vantro
