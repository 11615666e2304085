/*
 * Tells the reflection layer how to make springs and vertices, and which of their fields and
 * methods it can reach by name.
 */
#include "slime/simulation/vector_data.h"

#include "engine/reflect/describe.h"
#include "engine/reflect/list_or_nil.h"

namespace vantro {

void Constraint::Describe(Description<Constraint>& type) {
    type.Name("Constraint");
    // `isActive` is not an argument: a new spring starts active, and is switched off through its
    // field.
    type.Constructor([](int i, float restDistance, float strength) { return Constraint{i, restDistance, strength}; });
    type.Field("i", &Constraint::i);
    type.Field("restDistance", &Constraint::restDistance);
    type.Field("strength", &Constraint::strength);
    type.Field("isActive", &Constraint::isActive);
}

void VectorData::Describe(Description<VectorData>& type) {
    type.Name("VectorData");
    // Sets the border flag alone. Even with true, `isCurrentlyFixed` starts out false, and the
    // vertex has no springs until AddConstraint is called.
    type.Constructor([](bool isFixed) { return VectorData{.isPermanentlyFixed = isFixed}; });
    type.Field("isPermanentlyFixed", &VectorData::isPermanentlyFixed);
    type.Field("isCurrentlyFixed", &VectorData::isCurrentlyFixed);
    type.Field("isLastFixed", &VectorData::isLastFixed);
    type.Field("isFlipped", &VectorData::isFlipped);
    type.Field("isBubble", &VectorData::isBubble);
    FieldOfListOrNil(type, "childBubbles", &VectorData::childBubbles);
    type.Field("isTorn", &VectorData::isTorn);
    type.Field("velocity", &VectorData::velocity);
    type.Field("constraints", &VectorData::constraints);
    type.Method("AddConstraint", &VectorData::AddConstraint);
}

}  // namespace vantro
