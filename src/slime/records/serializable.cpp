/*
 * Describes colours, vectors and rotations component by component, for records that are saved, and
 * writes the first two as text. The light and material records name these types when they describe
 * their fields, while the script-side ones use the plain types instead.
 */
#include "slime/records/serializable.h"

namespace vantro {

void SerializableColor::Describe(Description<SerializableColor>& type) {
    type.Name("SerializableColor").Native();
    type.Field("r", &Color::r);
    type.Field("g", &Color::g);
    type.Field("b", &Color::b);
    type.Field("a", &Color::a);
}

std::string SerializableColor::ToString() const {
    // Half-transparent colours read like "Color(0.5, 0.25, 0.75, 0.5)", with alpha last.
    return fmt::format("Color({}, {}, {}, {})", r, g, b, a);
}

void SerializableVector3::Describe(Description<SerializableVector3>& type) {
    type.Name("SerializableVector3").Native();
    type.Field("x", &Vector3::x);
    type.Field("y", &Vector3::y);
    type.Field("z", &Vector3::z);
}

std::string SerializableVector3::ToString() const {
    // Square brackets and no type name, as in "[0.5, 1.5, 2.5]".
    return fmt::format("[{}, {}, {}]", x, y, z);
}

void SerializableQuaternion::Describe(Description<SerializableQuaternion>& type) {
    type.Name("SerializableQuaternion").Native();
    type.Field("x", &Quaternion::x);
    type.Field("y", &Quaternion::y);
    type.Field("z", &Quaternion::z);
    // The scalar part comes last, after the three of the axis.
    type.Field("w", &Quaternion::w);
}

}  // namespace vantro
