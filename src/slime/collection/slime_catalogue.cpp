/*
 * Turns lists of slime entries into elements that persist from one read to the next. The packaged
 * lists come from JSON files and the player's from user_slime_list, and both end in Mirror, which
 * matches entries by name to the elements already under that list's holder, makes the missing ones
 * and destroys the rest. The holders are inactive children of this object, one for each list name.
 */
#include "slime/collection/slime_catalogue.h"

#include <map>

#include "core/util/local_files.h"
#include "core/util/storage_paths.h"
#include "engine/base/profile.h"
#include "engine/io/json.h"
#include "engine/scene/game_object.h"
#include "slime/collection/user_slime_list.h"

namespace vantro {
namespace {

constexpr std::string_view userList = "SlimeListConfig_User";

void Fill(CreateElement& element, const SlimeElementData& entry) {
    const bool inChinese = Service<Profile>().IsChinese() && !entry.elementReadNameCN.empty();
    element.SetName(entry.elementName);
    element.DESC = inChinese ? entry.elementReadNameCN : entry.elementReadName;
    // The entry holds the colour without its "#": "FF8800" is parsed as "#FF8800". Text that does
    // not parse gives white.
    element.color = ParseHtmlColor("#" + entry.colorHEX).value_or(Color::white);
    element.elementData = entry;
}

}  // namespace

void SlimeCatalogue::Describe(Description<SlimeCatalogue>& type) {
    type.Name("SlimeCatalogue").Base<Component>();
    type.Method("BuiltInSlimes", &SlimeCatalogue::BuiltInSlimes);
    type.Method("HiddenSlimes", &SlimeCatalogue::HiddenSlimes);
    type.Method("UserSlimes", &SlimeCatalogue::UserSlimes);
    type.Method("DecorationSets", &SlimeCatalogue::DecorationSets);
    type.Method("Bases", &SlimeCatalogue::Bases);
}

CreateElement& SlimeCatalogue::NewElement(const SlimeElementData& entry) {
    CreateElement& element = GameObject::New("").AddComponent<CreateElement>();
    Fill(element, entry);
    return element;
}

SlimeCatalogue::Elements SlimeCatalogue::BuiltInSlimes() {
    return ReadPackaged("SlimeListConfig");
}

SlimeCatalogue::Elements SlimeCatalogue::HiddenSlimes() {
    return ReadPackaged("SlimeListConfig_Hidden");
}

SlimeCatalogue::Elements SlimeCatalogue::UserSlimes() {
    return Mirror(userList, user_slime_list::Read());
}

SlimeCatalogue::Elements SlimeCatalogue::DecorationSets() {
    return ReadPackaged("DecorationListConfig");
}

SlimeCatalogue::Elements SlimeCatalogue::Bases() {
    Elements bases = BuiltInSlimes();
    // Only the returned vector gets shorter. The elements left out stay under the holder, because
    // they still belong to the built-in list.
    std::erase_if(bases, [](const CreateElement* slime) { return slime->elementData.elementType != "base"; });
    return bases;
}

void SlimeCatalogue::AdoptUserSlime(CreateElement& element) {
    // Mirror finds elements by object name, so the name is set from the data before the element
    // moves under the holder. The next UserSlimes then keeps it instead of making a second one.
    Fill(element, element.elementData);
    element.GetTransform().SetParent(&HolderOf(userList));
}

SlimeCatalogue::Elements SlimeCatalogue::ReadPackaged(const std::string& list) {
    const std::string path = CheckFileName("glimvatraw/Configs/" + list + ".json");
    try {
        // The file is read and parsed before Mirror is entered, so a list that fails to load
        // destroys none of the elements already made.
        return Mirror(list, FromJsonText<SlimeElementList>(ReadTextFromFile(path)).dataList);
    } catch (const Error& error) {
        throw Error("Cannot read {}: {}", path, error.what());
    }
}

SlimeCatalogue::Elements SlimeCatalogue::Mirror(std::string_view list, const std::vector<SlimeElementData>& entries) {
    Transform& holder = HolderOf(list);
    // Each entry takes at most one element out of this map. With entries A, A, B and elements A,
    // C, the first A keeps its element, the second A and B get new ones, and C is left over and
    // destroyed.
    std::multimap<std::string, CreateElement*> unclaimed;
    for (CreateElement* element : holder.GetGameObject().GetComponentsInChildren<CreateElement>(true)) {
        unclaimed.emplace(element->Name(), element);
    }

    Elements elements;
    for (const SlimeElementData& entry : entries) {
        const auto kept = unclaimed.extract(entry.elementName);
        elements.emplace_back(kept ? kept.mapped() : &NewElement(entry));
        if (!kept) elements.back()->GetTransform().SetParent(&holder);
    }
    for (const auto& [name, element] : unclaimed) DestroyImmediate(&element->GetGameObject());
    return elements;
}

// Inactive, so that searches of the scene do not come upon the elements.
Transform& SlimeCatalogue::HolderOf(std::string_view list) {
    if (Transform* holder = GetTransform().Find(list)) return *holder;
    GameObject& holder = GameObject::New(std::string(list), &GetTransform());
    holder.SetActive(false);
    return holder.GetTransform();
}

}  // namespace vantro
