/*
 * Gives the enums of the tunables, and their values, names for reflection.
 */
#include "slime/simulation/tunables.h"

#include "engine/reflect/describe.h"

namespace vantro {

void Describe(Description<SpecialEffect>& type) {
    using enum SpecialEffect;
    type.Name("SlimeImpl.SpecialEffect").Enumerators({{"None", None}, {"LightRotate", LightRotate}});
}

void Describe(Description<FlipProtectionLevel>& type) {
    using enum FlipProtectionLevel;
    // Open, as a number between the names, such as 60, is a level too.
    type.Name("SlimeImpl.FlipProtectionLevel").Open();
    type.Enumerators({{"None", None}, {"Low", Low}, {"Med", Med}, {"High", High}});
}

}  // namespace vantro
