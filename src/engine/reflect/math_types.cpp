/*
 * Describes vectors, quaternions, colours and simple geometry to reflection, so that scripts can
 * construct them, reach their parts and use their operators. Each `Describe` overload names its
 * type, gives its constructors with their defaults, then adds its members. The templates hold what
 * several types share and build on one another, from equality through arithmetic to the full set
 * for a vector. Operators are static methods named by their symbol, and where one name has several
 * overloads, the arguments of the call decide between them.
 */
#include "engine/reflect/math_types.h"

#include "engine/reflect/describe.h"

namespace vantro {
namespace {

template <class T>
void DescribeEquality(Description<T>& type) {
    type.StaticMethod("==", [](const T& a, const T& b) { return a == b; });
}

// Registers equality as well, so a type here uses either this or `DescribeEquality` directly, not
// both.
template <class T>
void DescribeArithmetic(Description<T>& type) {
    DescribeEquality(type);
    type.StaticMethod("+", [](const T& a, const T& b) { return a + b; });
    type.StaticMethod("-", [](const T& a, const T& b) { return a - b; });
    type.StaticMethod("*", [](const T& a, float factor) { return a * factor; });
    // The factor may stand on either side. These two forms and the product below share a name
    // without clashing, since a number does not fit a parameter that holds a `T`.
    type.StaticMethod("*", [](float factor, const T& a) { return a * factor; });
    type.StaticMethod("*", [](const T& a, const T& b) { return a * b; });
    type.StaticMethod("Lerp", &Lerp<T>);
}

template <class T>
void DescribeAxes(Description<T>& type) {
    static constexpr const char* names[] = {"x", "y", "z", "w"};
    for (int axis = 0; axis < T::length(); ++axis) {
        // `axis` is captured by value because the accessor outlives the loop. A `Vector2` has
        // length 2, so it gets only x and y.
        type.Field(names[axis], [axis](T& self) -> float& { return self[axis]; });
    }
}

template <class T>
void DescribeVector(Description<T>& type) {
    DescribeAxes(type);
    DescribeArithmetic(type);
    type.StaticMethod("/", [](const T& a, float divisor) { return a / divisor; });
    type.StaticMethod("negate", [](const T& a) { return -a; });
    type.StaticMethod("Dot", [](const T& a, const T& b) { return glm::dot(a, b); });
    type.StaticMethod("Distance", [](const T& a, const T& b) { return glm::distance(a, b); });
    // A single argument fills every component, so the same line serves vectors of each length.
    type.StaticProperty("zero", [] { return T(0); });
    type.StaticProperty("one", [] { return T(1); });
    type.Property("magnitude", [](const T& self) { return glm::length(self); });
    type.Property("normalized", &Normalized<T>);
}

template <class T>
void DescribeChannels(Description<T>& type) {
    type.Field("r", &T::r);
    type.Field("g", &T::g);
    type.Field("b", &T::b);
    type.Field("a", &T::a);
}

// Turns the empty result of a failed parse into an `Error` that quotes the text, so the
// constructors built on it either give a colour or raise.
Color RequireHtmlColor(const std::string& text) {
    const std::optional<Color> color = ParseHtmlColor(text);
    if (!color) throw Error("\"{}\" is not a colour", text);
    return *color;
}

}  // namespace

void Describe(Description<Vector2>& type) {
    type.Name("VantroEngine.Vector2");
    type.Constructor<float, float>().Defaults(0, 0);
    DescribeVector(type);
}

void Describe(Description<Vector3>& type) {
    type.Name("VantroEngine.Vector3");
    type.Constructor<float, float, float>().Defaults(0, 0, 0);
    DescribeVector(type);
    type.StaticMethod("Cross", [](const Vector3& a, const Vector3& b) { return glm::cross(a, b); });
}

void Describe(Description<Vector4>& type) {
    type.Name("VantroEngine.Vector4");
    type.Constructor<float, float, float, float>().Defaults(0, 0, 0, 0);
    DescribeVector(type);
}

void Describe(Description<Quaternion>& type) {
    type.Name("VantroEngine.Quaternion");
    // Scripts give w last, while the C++ constructor takes it first. With no arguments the
    // defaults 0, 0, 0, 1 become `Quaternion(1, 0, 0, 0)`, which is no rotation.
    type.Constructor([](float x, float y, float z, float w) { return Quaternion(w, x, y, z); }).Defaults(0, 0, 0, 1);
    type.Field("x", &Quaternion::x);
    type.Field("y", &Quaternion::y);
    type.Field("z", &Quaternion::z);
    type.Field("w", &Quaternion::w);
    DescribeEquality(type);
    type.Property("eulerAngles", &ToEuler);
    type.StaticProperty("identity", [] { return Quaternion(); });
    type.StaticMethod("Euler", &FromEuler);
    // Three numbers are too many for the overload above, and one vector does not fit a float, so
    // the two never compete.
    type.StaticMethod("Euler", [](float x, float y, float z) { return FromEuler({x, y, z}); });
    type.StaticMethod("*", [](const Quaternion& a, const Quaternion& b) { return a * b; });
    type.StaticMethod("*", [](const Quaternion& a, const Vector3& b) { return a * b; });
}

void Describe(Description<Color>& type) {
    type.Name("VantroEngine.Color");
    // Alpha defaults to 1, so three numbers such as 1, 0, 0 give an opaque red. A text does not
    // fit a float and goes to the next constructor.
    type.Constructor<float, float, float, float>().Defaults(0, 0, 0, 1);
    type.Constructor(&RequireHtmlColor);
    DescribeChannels(type);
    DescribeArithmetic(type);
    type.StaticProperty("white", [] { return Color::white; });
    type.StaticProperty("black", [] { return Color::black; });
    type.StaticProperty("clear", [] { return Color::clear; });
    type.StaticMethod("HSVToRGB", [](float h, float s, float v) { return FromHsv({h, s, v}); });
}

void Describe(Description<Color32>& type) {
    type.Name("VantroEngine.Color32");
    // Channels are bytes here, so the opaque default is 255 rather than 1, and a number such as
    // 256 does not fit.
    type.Constructor<uint8_t, uint8_t, uint8_t, uint8_t>().Defaults(0, 0, 0, 255);
    type.Constructor([](const std::string& text) { return ToColor32(RequireHtmlColor(text)); });
    DescribeChannels(type);
    DescribeEquality(type);
}

void Describe(Description<Rect>& type) {
    type.Name("VantroEngine.Rect");
    type.Constructor<float, float, float, float>().Defaults(0, 0, 0, 0);
    type.Field("x", &Rect::x);
    type.Field("y", &Rect::y);
    type.Field("width", &Rect::width);
    type.Field("height", &Rect::height);
    DescribeEquality(type);
    type.Property("min", &Rect::Min);
    type.Property("max", &Rect::Max);
    type.Property("size", &Rect::Size);
    type.Property("center", &Rect::Center);
    type.Method("Contains", &Rect::Contains);
}

void Describe(Description<Bounds>& type) {
    type.Name("VantroEngine.Bounds");
    // Callers give the full size, but half of it is stored: a size of (2, 4, 6) becomes extents of
    // (1, 2, 3).
    type.Constructor([](const Vector3& center, const Vector3& size) { return Bounds{center, size * 0.5f}; });
    type.Field("center", &Bounds::center);
    type.Field("extents", &Bounds::extents);
    type.Property("min", &Bounds::Min);
    type.Property("max", &Bounds::Max);
    type.Property("size", &Bounds::Size);
}

void Describe(Description<Ray>& type) {
    type.Name("VantroEngine.Ray");
    type.Constructor([](const Vector3& origin, const Vector3& direction) {
        // Only the heading of the argument is kept, not its length: (0, 0, 10) is stored as (0, 0,
        // 1).
        return Ray{origin, Normalized(direction)};
    });
    type.Field("origin", &Ray::origin);
    type.Field("direction", &Ray::direction);
    type.Method("GetPoint", &Ray::GetPoint);
}

}  // namespace vantro
