/*
 * Keeps a running account of the player's slimes and holds the disk against it. An audit first
 * reads the list of slimes and matches it with the records and icons in storage. It then compares
 * the records' digests with those of the audit before, and makes the new ones the reference for
 * the next. A slime that comes and goes between two audits is therefore not counted.
 */
#include "slime_ledger.h"

#include <algorithm>
#include <filesystem>

#include "core/util/storage_paths.h"
#include "engine/base/digest.h"
#include "engine/io/files.h"
#include "slime/collection/user_slime_list.h"
#include "slime/hosts/slimer.h"
#include "slime/records/slime_names.h"

namespace vantro {
namespace {

std::map<std::string, std::string> ListedRecords() {
    std::map<std::string, std::string> digests;
    for (const SlimeElementData& entry : user_slime_list::Read()) {
        const std::string& name = entry.elementName;
        if (!FileExists(GetPersistentDataPath4SlimeIcon(name))) throw Error("{} has no icon", name);
        const bool isFirst = digests.emplace(name, Md5Hex(ReadFile(GetPersistentDataPath4SlimeJson(name)))).second;
        if (!isFirst) throw Error("{} is listed twice", name);
    }
    // The other direction: a record on disk that the list does not know. The name "any" serves
    // only to find the folder.
    for (const std::filesystem::path file :
         ListFiles(std::filesystem::path(GetPersistentDataPath4SlimeJson("any")).parent_path())) {
        const std::string name = file.stem();
        if (name.starts_with(userSlimePrefix) && !digests.contains(name)) throw Error("{} is not listed", name);
    }
    return digests;
}

}  // namespace

void SlimeLedger::Audit() {
    const std::map<std::string, std::string> listed = ListedRecords();
    for (const auto& [name, digest] : digests_) {
        if (!listed.contains(name)) {
            // Having been asked about excuses a disappearance, but not the changed digest below.
            if (!askedAbout_.contains(name)) throw Error("{} is lost", name);
            ++deleted;
        } else if (listed.at(name) != digest) {
            throw Error("{} was overwritten", name);
        }
    }
    for (const auto& [name, digest] : listed) {
        if (!digests_.contains(name)) ++(SlimeUIElement::ParseName(name).isLocal ? made : received);
    }
    digests_ = listed;
    mostAtOnce = std::max(mostAtOnce, static_cast<int>(listed.size()));
    askedAbout_.clear();
}

void SlimeLedger::CheckCollection() const {
    for (const auto& [name, digest] : digests_) {
        const CreateElement& element = Slimer::Instance()->SlimeNameToElement(name);
        if (element.elementData.elementName != name) throw Error("{} is not in the collection", name);
    }
}

}  // namespace vantro
