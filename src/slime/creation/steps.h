// The steps of the creation flow, each a task of the slime's. They advance only while the player stirs.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/task.h"

namespace vantro {

class CreateElement;
class Slimer;

// Loads the base, turns it into a puddle, and lets it set as it is stirred.
Task BaseStep(Slimer& slime, Ref<CreateElement> base, float duration);
// Ends after a second of stirring.
Task ProtoStepWater(const Slimer& slime);

// Drips a spot of the colour on the slime, which grows as it is stirred until the slime has that colour.
Task ColorStep(Slimer& slime, Color color, float duration);
Task NoColorStep(Slimer& slime, float duration);
// Takes the last material off a slime that has several.
void DropSpot(Slimer& slime);

// Drops the set's decorations in one by one.
Task DecorationStep(Slimer& slime, Ref<CreateElement> set);

// Eases the sheet back to its rest, undoing what stirring did to its shape.
Task SettleStep(Slimer& slime);

}  // namespace vantro
