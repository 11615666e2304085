/*
 * Keeps three tables of slimes and finds elements in them by name or by UUID. Set replaces a whole
 * table, also with what RefillFromHomePanel gets from the script, while Add changes a single
 * entry. Lookups pass over entries whose element is gone and return the first match in a fixed
 * order of tables.
 */
#include "slime/collection/slime_tables.h"

#include <algorithm>

#include "core/lua/lua_component.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace vantro {

void SlimeTables::Set(const std::optional<Elements>& elements, int listType) {
    // Null and empty differ: null leaves the table as it was, an empty list clears it.
    if (!elements) return LogError("Slimer >> SetSlimeList:  listType = {}, Elements == null", listType);
    LogInfo("Slimer>> SetSlimeList:  listType={}, Elements.count={}", listType, elements->size());
    // The number is used as an index into the three tables, so anything outside 0 to 2 has to stop
    // here.
    if (listType < User || listType > Hidden) return;
    tables_[listType].clear();
    for (CreateElement* element : *elements) {
        // Add keeps names unique: A, B and a second A give two entries, with the second A in the
        // first one's place.
        if (element) Add(*element, static_cast<ListType>(listType));
    }
}

void SlimeTables::Add(CreateElement& element, ListType listType) {
    std::vector<Entry>& table = tables_[listType];
    const std::string& name = element.elementData.elementName;
    if (const auto present = std::ranges::find(table, name, &Entry::name); present != table.end()) {
        present->element = &element;
    } else {
        table.push_back({name, &element});
    }
}

void SlimeTables::RefillFromHomePanel() {
    LogInfo(" ------------------  CreateSlimeList >>  UpdateMySlime---------------------");
    const GameObject* panel = Service<Scene>().Find("HomePanel");
    const LuaComponent* script = panel ? panel->GetComponent<LuaComponent>() : nullptr;
    if (!script) return LogError("没有找到 HomePanel：LuaComponent");

    const Table instance = script->LuaTable();
    const Function update = FunctionOf(instance, "UpdateUserSlime");
    if (!update) throw Error("The script of \"HomePanel\" has no function \"UpdateUserSlime\"");
    const Value elements = Call(update, instance);
    // A script can return anything, so the shape is checked before the value is converted.
    RequireFit(Convert<std::optional<Elements>>::shape, elements, "The result of UpdateUserSlime");
    Set(FromValue<std::optional<Elements>>(elements), User);
}

CreateElement& SlimeTables::Named(std::string_view name) const {
    // For a name in several tables, the built-in slime wins over the player's, and that over a
    // hidden one.
    for (const ListType listType : {BuiltIn, User, Hidden}) {
        for (const Entry& entry : tables_[listType]) {
            if (entry.element && entry.name == name) return *entry.element;
        }
    }
    // Ends the recursion below, which would otherwise look for a missing default again and again.
    if (name == defaultName) throw Error("The collection has no slime \"{}\"", defaultName);
    LogError("Unable to change slime: {}", name);
    return Named(defaultName);
}

CreateElement* SlimeTables::WithUuid(std::string_view uuid) const {
    // An element may have no UUID yet, and an empty argument would match the first of those.
    if (uuid.empty()) return nullptr;
    for (const ListType listType : {BuiltIn, User}) {
        for (const Entry& entry : tables_[listType]) {
            if (entry.element && entry.element->elementData.slimeUUID == uuid) return entry.element;
        }
    }
    return nullptr;
}

}  // namespace vantro
