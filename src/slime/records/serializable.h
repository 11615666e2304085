// The forms that colours, vectors and rotations take in saved records. Each is the engine's type under the name that
// slime files know it by, and starts as all zeros.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/reflect/describe.h"

namespace vantro {

struct SerializableColor : Color {
    SerializableColor(const Color& color = {}) : Color(color) {}
    SerializableColor(Color32 color) : Color(ToColor(color)) {}

    static void Describe(Description<SerializableColor>& type);

    std::string ToString() const;
};

struct SerializableVector3 : Vector3 {
    SerializableVector3(const Vector3& vector = Vector3(0)) : Vector3(vector) {}
    SerializableVector3(float x, float y, float z) : Vector3(x, y, z) {}
    explicit SerializableVector3(Vector2 vector) : Vector3(vector, 0) {}
    explicit SerializableVector3(const Color& color) : Vector3(color.r, color.g, color.b) {}

    static void Describe(Description<SerializableVector3>& type);

    explicit operator Color() const { return {x, y, z, 1}; }
    std::string ToString() const;
};

struct SerializableQuaternion : Quaternion {
    SerializableQuaternion(const Quaternion& rotation = Quaternion(0, 0, 0, 0)) : Quaternion(rotation) {}

    static void Describe(Description<SerializableQuaternion>& type);
};

// Describes a field as an `As`: its own type in a script's record, the saved form in a saved one.
template <class As, class Record, class Held, class Owner>
void FieldAs(Description<Record>& type, std::string_view name, Held Owner::*field) {
    const auto get = [field](Record& self) { return As(self.*field); };
    const auto set = [field](Record& self, const As& value) { self.*field = static_cast<const Held&>(value); };
    type.Property(name, get, set).Stored();
}

}  // namespace vantro
