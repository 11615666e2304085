// The soak's own account of the player's slimes. One that was saved stays as it is, on disk and in the collection,
// until the player is asked about deleting it. Whatever is amiss raises an `Error`.
#pragma once

#include <map>
#include <set>
#include <string>

namespace vantro {

class SlimeLedger {
public:
    void NoteAskedAbout(const std::string& name) { askedAbout_.insert(name); }
    // Compares the account with the disk and brings it up to date.
    void Audit();
    // While the home controls are shown: each slime can be chosen.
    void CheckCollection() const;

    int mostAtOnce = 0;
    int made = 0;
    int received = 0;
    int deleted = 0;

private:
    std::map<std::string, std::string> digests_;  // Of the records, by name.
    std::set<std::string> askedAbout_;            // Since the last audit.
};

}  // namespace vantro
