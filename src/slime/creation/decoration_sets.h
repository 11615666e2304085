// Gives the slime being made its decorations' settings and colours. Both go into the current record as well, from which
// the slime will be saved.
#pragma once

namespace vantro {

class Slimer;
struct SlimeElementData;

// An index that the entry does not have raises an `Error` and changes nothing.
void AdoptDecorationSet(Slimer& slime, const SlimeElementData& entry, int index);

// The first material takes the slime's hue, and the others keep their distance from it.
void TintDecorations(Slimer& slime);

}  // namespace vantro
