// Calls into Java by name, from the main thread. The virtual machine starts at the first call.
//
// A missing class, field or method, and an exception thrown in Java, raise an `Error` that begins "Java: ".
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vantro {

struct JavaSettings {
    std::string classPath;  // Empty: the run has no Java.
    std::vector<std::string> vmOptions;
};

// Nothing (void or null), boolean, int, long, float, String, or a HashMap of Strings.
using JavaValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, std::map<std::string, std::string>>;

class JavaObject {
public:
    JavaObject() = default;

    // What the public static field holds; `className` is written with dots.
    static JavaObject OfStaticField(const std::string& className, const std::string& field);

    explicit operator bool() const { return reference_ != nullptr; }

    // The method is found by its name, the types of the arguments, and the type of `resultLike`.
    JavaValue Call(const std::string& method, std::span<const JavaValue> arguments, const JavaValue& resultLike) const;

private:
    std::shared_ptr<void> reference_;
};

}  // namespace vantro
