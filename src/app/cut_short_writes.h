// A write that was cut short, by a kill or a power cut, leaves its temporary behind, and nothing else would ever take
// it away.
#pragma once

namespace vantro {

struct Folders;

// Deletes the temporaries of the toy's own safe writes, by their name, inside the player's folders. Links are not
// followed. Call it once no write runs, and after any journal of moves has been finished.
void RemoveCutShortWrites(const Folders& folders);

}  // namespace vantro
