// Writes and deletes the files of a slime of the collection: its record, its icon and its line in a list.
#pragma once

#include <string>

namespace vantro {

class Slimer;
struct SlimeElementData;

// The slime shown, under its present name, into the writable folder.
void SaveRecordAndIcon(Slimer& slime);

// The slime shown joins the player's own under its present name: record, icon, list and table. A failure raises an
// `Error` and leaves no file behind.
void KeepAsUserSlime(Slimer& slime);

// The same under a new name and identity, which it then has. The slime that it came from is untouched.
void SaveAsNewSlime(Slimer& slime, const std::string& label);

// When the list cannot be read, an `Error` is raised and nothing is deleted.
void DeleteUserSlime(const SlimeElementData& entry);

// For authors: the slime shown becomes a built-in one. It needs a packaged folder that can be written to.
void SaveIntoPackage(Slimer& slime);

}  // namespace vantro
