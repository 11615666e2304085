/*
 * Reads and rewrites the JSON list of the player's slimes, with nothing cached between calls: a
 * change reads the whole list, edits it and writes it back. The functions differ in what they do
 * when it cannot be parsed: Read builds entries from the names of the record files, Add changes
 * nothing, Remove lets the Error through, and StoredNames returns no value.
 */
#include "slime/collection/user_slime_list.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/util/storage_paths.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "slime/records/label_text.h"
#include "slime/records/slime_names.h"

namespace vantro::user_slime_list {
namespace {

using Entries = std::vector<SlimeElementData>;

Entries Stored() {
    return FromJsonText<SlimeElementList>(ReadTextFile(GetPersistentDataPathUserJson())).dataList;
}

Entries Parse() {
    Entries entries = Stored();
    // Add and Remove start from these entries too, so the cleaned labels are what they write back.
    for (SlimeElementData& entry : entries) entry.elementReadName = CleanLabel(entry.elementReadName);
    return entries;
}

std::optional<Entries> ParseUnlessDamaged() {
    // A list that does not exist counts as empty, not as damaged, so the first Add can create it.
    if (!FileExists(GetPersistentDataPathUserJson())) return Entries();
    try {
        return Parse();
    } catch (const Error& error) {
        LogError("The list of the player's slimes is damaged, and is left as it is: {}", error.what());
        return std::nullopt;
    }
}

void Write(Entries entries) {
    WriteTextFile(GetPersistentDataPathUserJson(), ToJsonText(SlimeElementList{std::move(entries)}, true));
}

void Erase(Entries& entries, const std::string& elementName) {
    const auto found = std::ranges::find(entries, elementName, &SlimeElementData::elementName);
    if (found != entries.end()) entries.erase(found);
}

Entries FromRecordNames() {
    using std::filesystem::path;
    Entries entries;
    for (const path file : ListFiles(path(GetPersistentDataPath4SlimeJson("")).parent_path())) {
        if (!file.string().starts_with(userSlimePrefix) || file.extension() != ".json") continue;
        SlimeElementData& entry = entries.emplace_back();
        entry.elementName = file.stem();
        // The file name carries both label and UUID, so the record need not be opened. Fields not
        // set here, such as the colour, keep their defaults.
        const SlimeUIElement details = SlimeUIElement::ParseName(entry.elementName);
        entry.elementReadName = details.label;
        entry.slimeUUID = details.uuid;
        entry.canDelete = true;
    }
    return entries;
}

}  // namespace

Entries Read() {
    const std::optional<Entries> entries = ParseUnlessDamaged();
    return entries ? *entries : FromRecordNames();
}

void Add(const SlimeElementData& entry) {
    std::optional<Entries> entries = ParseUnlessDamaged();
    // A list written now would hold only the new entry and replace whatever the damaged file still
    // contains.
    if (!entries) return;
    Erase(*entries, entry.elementName);
    // The newest stands first, and a name saved again moves up: adding B to A, B, C gives B, A, C.
    entries->insert(entries->begin(), entry);
    Write(std::move(*entries));
}

void Remove(const std::string& elementName) {
    Entries entries = Parse();
    Erase(entries, elementName);
    Write(std::move(entries));
}

std::optional<std::set<std::string>> StoredNames() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // Only a path that is certainly absent gives the empty set, on which RemoveUnlistedSlimeFiles
    // deletes every slime file. Any other trouble goes on to the read below, whose failure gives
    // no value and so deletes nothing.
    if (fs::symlink_status(GetPersistentDataPathUserJson(), ignored).type() == fs::file_type::not_found) {
        return std::set<std::string>();
    }
    try {
        std::set<std::string> names;
        for (const SlimeElementData& entry : Stored()) names.insert(entry.elementName);
        return names;
    } catch (const Error& error) {
        LogWarning("The list of the player's slimes cannot be read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace vantro::user_slime_list
