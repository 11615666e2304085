#include "slime/simulation/vector_data.h"

#include <optional>

#include "engine/reflect/describe.h"

namespace vantro {

void Constraint::Describe(Description<Constraint>& type) {
    type.Name("SlimeImpl.Constraint");
    type.Constructor([](int i, float restDistance, float strength) { return Constraint{i, restDistance, strength}; });
    type.Field("i", &Constraint::i);
    type.Field("restDistance", &Constraint::restDistance);
    type.Field("strength", &Constraint::strength);
    type.Field("isActive", &Constraint::isActive);
}

void VectorData::Describe(Description<VectorData>& type) {
    using Ring = std::optional<std::vector<int>>;
    type.Name("SlimeImpl.VectorData");
    type.Constructor([](bool isFixed) { return VectorData{.isPermanentlyFixed = isFixed}; });
    type.Field("isPermanentlyFixed", &VectorData::isPermanentlyFixed);
    type.Field("isCurrentlyFixed", &VectorData::isCurrentlyFixed);
    type.Field("isLastFixed", &VectorData::isLastFixed);
    type.Field("isFlipped", &VectorData::isFlipped);
    type.Field("isBubble", &VectorData::isBubble);
    type.Property(
        "childBubbles", [](VectorData& self) { return self.childBubbles.empty() ? Ring() : Ring(self.childBubbles); },
        [](VectorData& self, const Ring& ring) { self.childBubbles = ring.value_or(std::vector<int>()); });
    type.Field("isTorn", &VectorData::isTorn);
    type.Field("velocity", &VectorData::velocity);
    type.Field("constraints", &VectorData::constraints);
    type.Method("AddConstraint", &VectorData::AddConstraint);
}

}  // namespace vantro
