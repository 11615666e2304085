/*
 * Saves and deletes the files of slimes, for the player and for authors. Files are written before
 * the slime is listed, and a slime is taken off the list before its files go, so an interrupted
 * step leaves an unlisted file rather than a listed slime without a record. SaveAsNewSlime gives
 * the Slimer a new element and then relies on KeepAsUserSlime, and both undo their own part when a
 * step raises an Error.
 */
#include "slime/collection/slime_saves.h"

#include "core/util/local_files.h"
#include "core/util/storage_paths.h"
#include "core/util/text_codes.h"
#include "core/util/util_files.h"
#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/base/profile.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "slime/collection/slime_catalogue.h"
#include "slime/collection/user_slime_list.h"
#include "slime/hosts/slimer.h"
#include "slime/records/label_text.h"
#include "slime/records/resource_folders.h"
#include "slime/records/slime_names.h"
#include "slime/records/slime_storage.h"

namespace vantro {
namespace {

void AddToAuthoringList(const std::string& name) {
    const std::string path = PackagedPath() + "/SlimeList.txt";
    std::string list = ReadTextFromFile(path);
    for (std::string_view line : Split(list, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Only the part before a semicolon is compared, so a line "pink;12" already counts as
        // "pink" and the name is not added twice.
        if (line.substr(0, line.find(';')) == name) return;
    }
    // Without this, the new name would run into a last line that has no line break.
    if (!list.empty() && !list.ends_with('\n')) list += '\n';
    WriteTextFile(path, list + name + '\n');
}

void DeleteRecordAndIcon(const std::string& name) {
    for (const std::string& path : {GetPersistentDataPath4SlimeIcon(name), GetPersistentDataPath4SlimeJson(name)}) {
        // Either file may be absent, since a save can fail before it has written both.
        if (FileExists(path)) DeleteFile(path);
    }
}

}  // namespace

void SaveRecordAndIcon(Slimer& slime) {
    const std::string name = slime.createElement->elementData.elementName;
    // The name becomes part of both file paths, so it is checked before either is built.
    RequireSlimeName(name);
    SaveIcon(GetPersistentDataPath4SlimeIcon(name), *slime.RenderSlimeIcon());
    SlimeStorage::Save(slime, false);
}

void KeepAsUserSlime(Slimer& slime) {
    const std::string name = slime.SlimeName();
    // Outside the try block, so that a name refused here never reaches the deletion in the
    // handler.
    RequireSlimeName(name);
    try {
        slime.SavePersistent4SlimeDataAndIcon();
        slime.AddUserSlime(*slime.createElement);
    } catch (const Error&) {
        DeleteRecordAndIcon(name);
        throw;
    }
}

void SaveAsNewSlime(Slimer& slime, const std::string& typed) {
    const std::string label = CleanLabel(typed);
    SlimeElementData entry;
    // The one that it was made under, by which its decorations were scattered.
    entry.slimeUUID = slime.creation.madeUuid.empty() ? CreateSlimeUUID() : slime.creation.madeUuid;
    entry.elementName = CreateUserFname(entry.slimeUUID, true, label);
    entry.elementReadName = label;

    CreateElement& element = SlimeCatalogue::NewElement(entry);
    // KeepAsUserSlime lists whatever createElement points to, so the new element has to be in
    // place before it is called.
    const Ref<CreateElement> previous = std::exchange(slime.createElement, &element);
    try {
        // Built afresh for its icon, which would otherwise show the hollow that stirring leaves.
        SlimeData(slime).Apply(slime);
        KeepAsUserSlime(slime);
        // Cleared only after the save has succeeded: a retry after a failure uses the same
        // identity again, while another copy made after a success gets a new one.
        slime.creation.madeUuid.clear();
    } catch (const Error&) {
        // The old element goes back first, so that the Slimer is not left pointing to the object
        // destroyed next.
        slime.createElement = previous;
        Destroy(&element.GetGameObject());
        throw;
    }
}

void DeleteUserSlime(const SlimeElementData& entry) {
    LogInfo("OnDeleteOk!== {}", ToJsonText(entry));
    RequireSlimeName(entry.elementName);
    user_slime_list::Remove(entry.elementName);
    DeleteRecordAndIcon(entry.elementName);
}

void SaveIntoPackage(Slimer& slime) {
    const std::string name(Trim(slime.SlimeName()));
    if (name.empty()) return;
    if (!SlimeQuality::IsHigh()) return LogError("Saving only allowed when RENDER_QUALITY == RenderQuality.High");
    // There the package is an address, which as a path would name a folder beside the program.
    if (Service<Profile>().platform == Platform::Android) throw Error("The packaged folder cannot be written to");
    SlimeStorage::Save(slime, true);
    SaveIcon(GetStreamingAssetsPath4SlimeIcon(name), *slime.RenderSlimeIcon());
    // Comes last, so that the list gains a line only once the record and the icon are written.
    AddToAuthoringList(slime.SlimeName());
}

}  // namespace vantro
