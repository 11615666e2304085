// A save writes a slime's icon, then its record, then its line in the player's list, and a removal takes the line
// first: so the list is what commits either. A kill or a power cut leaves files that the list does not name, which
// nothing else would ever take away, and which the names of the records would bring back onto the shelf if the list
// were later lost.
#pragma once

namespace vantro {

// Deletes the player's icons, records and slime files that the list does not name, or all of them when there is no
// list. A list that cannot be read deletes nothing. Call it once no save runs, and after any journal of moves has been
// finished. A file that cannot be deleted is logged and left.
void RemoveUnlistedSlimeFiles();

}  // namespace vantro
