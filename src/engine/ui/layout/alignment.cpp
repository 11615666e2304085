/*
 * Registers the nine anchors by name in three calls, one for each row; their numeric order is set
 * by the enum, and LeadingShare relies on it.
 */
#include "engine/ui/layout/alignment.h"

#include "engine/reflect/describe.h"

namespace vantro {

void Describe(Description<TextAnchor>& type) {
    using enum TextAnchor;
    type.Name("VantroEngine.TextAnchor");
    type.Enumerators({{"UpperLeft", UpperLeft}, {"UpperCenter", UpperCenter}, {"UpperRight", UpperRight}});
    type.Enumerators({{"MiddleLeft", MiddleLeft}, {"MiddleCenter", MiddleCenter}, {"MiddleRight", MiddleRight}});
    type.Enumerators({{"LowerLeft", LowerLeft}, {"LowerCenter", LowerCenter}, {"LowerRight", LowerRight}});
}

}  // namespace vantro
