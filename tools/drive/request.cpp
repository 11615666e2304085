/*
 * Parses a line once, then gives out its values by key, checked for type and range. The getters
 * reach the JSON through At, which refuses a missing or null key, and numbers also pass
 * NumberWithin, whose bounds are themselves allowed.
 */
#include "request.h"

namespace vantro {
namespace {

constexpr double largestCoordinate = 1e9;  // Its square still fits a float.

double NumberWithin(const Json& value, const char* key, double min, double max) {
    // The type is tested first, as get<double>() on a text would throw the JSON library's own
    // error, without the key.
    if (!value.is_number() || value.get<double>() < min || value.get<double>() > max) {
        throw Error("\"{}\" must be a number from {} to {}", key, min, max);
    }
    return value.get<double>();
}

float AsCoordinate(const Json& value, const char* key) {
    return static_cast<float>(NumberWithin(value, key, -largestCoordinate, largestCoordinate));
}

}  // namespace

Request::Request(std::string_view line) : json_(ParseJson(line)) {
    if (!json_.is_object()) throw Error("A request must be a JSON object");
}

const Json& Request::At(const char* key) const {
    // The const operator[] adds no missing key and requires it to be there, so this check must
    // come first.
    if (!Has(key)) throw Error("The request needs \"{}\"", key);
    return json_[key];
}

std::string Request::Text(const char* key) const {
    if (!At(key).is_string()) throw Error("\"{}\" must be a text", key);
    return At(key).get<std::string>();
}

std::optional<std::string> Request::OptionalText(const char* key) const {
    return Has(key) ? std::optional(Text(key)) : std::nullopt;
}

bool Request::Flag(const char* key) const {
    if (!At(key).is_boolean()) throw Error("\"{}\" must be true or false", key);
    return At(key).get<bool>();
}

double Request::Number(const char* key, double min, double max) const {
    return NumberWithin(At(key), key, min, max);
}

int Request::Count(const char* key, int max) const {
    const double number = Number(key, 0, max);
    // 2.0 passes and 2.5 does not. The range is checked by now, so the cast below cannot overflow.
    if (number != std::trunc(number)) throw Error("\"{}\" must be a whole number", key);
    return static_cast<int>(number);
}

float Request::Coordinate(const char* key) const {
    return AsCoordinate(At(key), key);
}

Vector3 Request::Vector(const char* key) const {
    const Json& list = At(key);
    if (!list.is_array() || list.size() != 3) throw Error("\"{}\" must be a list of three numbers", key);
    return {AsCoordinate(list[0], key), AsCoordinate(list[1], key), AsCoordinate(list[2], key)};
}

}  // namespace vantro
