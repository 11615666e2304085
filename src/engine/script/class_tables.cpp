/*
 * Makes the Lua side of described classes and keeps each table in an anchor, so that it is made
 * once per type. Publish must run first: it anchors the shared class metatable and the index
 * factory that MakeClass and MakeMetatable push. A metatable in turn draws on the members table of
 * its type, which holds inherited members too. Most of the functions leave one new value on the
 * Lua stack, and their callers rely on that.
 */
#include "engine/script/class_tables.h"

#include <algorithm>

#include "engine/reflect/registry.h"
#include "engine/script/marshal.h"
#include "engine/script/metamethods.h"

namespace vantro {
namespace {

// Room for what one Make function pushes. When it needs another table that is not made yet, the
// nested PushCached asks for its own room.
constexpr int slotsToMakeTable = 16;

constexpr std::pair<const char*, const char*> binaryOperators[] = {
    {"+", "__add"}, {"-", "__sub"}, {"*", "__mul"}, {"/", "__div"}, {"==", "__eq"}};

// An instance's `__index`. Finding a method without leaving Lua saves a method call one of its two trips to C++.
constexpr std::string_view indexSource = R"lua(
    local members, get = ...
    local type = type
    return function(self, key)
        local entry = members[key]
        if type(entry) == "function" then return entry end
        return get(self, key)
    end
)lua";

// Ends at the root even if that is not scripted either, in which case MakeMembers leaves its table
// empty.
const Type& NearestScripted(const Type& type) {
    return type.scripted || !type.base ? type : NearestScripted(*type.base);
}

void PushAddress(lua_State* lua, const void* address) {
    lua_pushlightuserdata(lua, const_cast<void*>(address));
}

// Pops `upvalues` values and makes the function a field of the table below them.
template <Vm::Native native>
void SetNative(Vm& vm, lua_State* lua, const char* name, int upvalues = 0) {
    vm.PushNative<native>(lua, upvalues);
    lua_setfield(lua, -2, name);
}

// Keeps `getmetatable` from handing the metamethods to scripts.
void Seal(lua_State* lua) {
    lua_pushboolean(lua, false);
    lua_setfield(lua, -2, "__metatable");
}

// Replaces the table on top by its field `name`, which is made if it is missing.
void EnterNamespace(lua_State* lua, std::string_view name) {
    // Raw access, because the table may be that of a class, whose `__index` would search the
    // members of the class instead.
    lua_pushlstring(lua, name.data(), name.size());
    lua_rawget(lua, -2);
    if (!lua_istable(lua, -1)) {
        lua_pop(lua, 1);
        lua_newtable(lua);
        lua_pushlstring(lua, name.data(), name.size());
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
    }
    // Moves the inner table into the slot of the outer one, so the stack keeps its height however
    // deep the name goes.
    lua_replace(lua, -2);
}

}  // namespace

void ClassTables::Publish(lua_State* lua) {
    lua_newtable(lua);
    SetNative<&GetOfClass>(vm_, lua, "__index");
    SetNative<&SetOfClass>(vm_, lua, "__newindex");
    SetNative<&Construct>(vm_, lua, "__call");
    SetNative<&ShowValue>(vm_, lua, "__tostring");
    Seal(lua);
    classMetatable_ = Vm::Anchor(lua);
    // Loads the chunk without running it. MakeMetatable calls it once per type, so that each
    // `__index` closes over its own members.
    if (luaL_loadbuffer(lua, indexSource.data(), indexSource.size(), "=index") != 0) lua_error(lua);
    makeIndex_ = Vm::Anchor(lua);

    // In order of name, a class comes before those nested in it.
    std::vector<const Type*> types = registry_.Types();
    std::erase_if(types, [](const Type* type) { return !type->scripted; });
    // If a nested class came first, EnterNamespace would make a plain table in place of the outer
    // class. Publishing the outer class would then replace that table, and the nested class would
    // be lost with it.
    std::ranges::sort(types, {}, &Type::name);
    for (const Type* type : types) {
        std::string_view name = type->name;
        lua_pushvalue(lua, LUA_GLOBALSINDEX);
        // "VantroEngine.LuaState" enters the table VantroEngine, which leaves "LuaState" as the
        // key for the class. A name without a dot goes straight into the globals.
        for (size_t dot = 0; (dot = name.find('.')) != name.npos; name.remove_prefix(dot + 1)) {
            EnterNamespace(lua, name.substr(0, dot));
        }
        lua_pushlstring(lua, name.data(), name.size());
        PushClass(lua, *type);
        lua_rawset(lua, -3);
        lua_pop(lua, 1);
    }
}

void ClassTables::PushClass(lua_State* lua, const Type& type) {
    PushCached(lua, NearestScripted(type), &Anchors::classTable, &ClassTables::MakeClass);
}

void ClassTables::PushMetatable(lua_State* lua, const Type& type) {
    PushCached(lua, NearestScripted(type), &Anchors::metatable, &ClassTables::MakeMetatable);
}

void ClassTables::PushMembers(lua_State* lua, const Type& type) {
    PushCached(lua, type, &Anchors::members, &ClassTables::MakeMembers);
}

const Type* ClassTables::TypeAt(lua_State* lua, int index) const {
    // Values without an address give null here, which is never a key, since the keys are addresses
    // of tables.
    const auto found = typeOfTable_.find(lua_topointer(lua, index));
    return found == typeOfTable_.end() ? nullptr : found->second;
}

void ClassTables::Forget() {
    // The anchors are numbers that mean something only in the closed interpreter, so they are
    // dropped without being released there.
    anchors_ = decltype(anchors_)();
    typeOfTable_ = decltype(typeOfTable_)();
}

void ClassTables::PushCached(lua_State* lua, const Type& type, int Anchors::*which, Make make) {
    // The reference must outlast nested calls that add entries for this or other types. An
    // unordered_map keeps references to its elements valid when it grows; a container that moves
    // its elements would not do here.
    int& anchor = anchors_[&type].*which;
    if (anchor == LUA_NOREF) {
        luaL_checkstack(lua, slotsToMakeTable, "a class");
        lua_newtable(lua);
        (this->*make)(lua, type);
        // Set only after the table is complete. If making it fails, the anchor stays LUA_NOREF and
        // the next push starts afresh.
        anchor = Vm::Anchor(lua);
    }
    Vm::PushAnchored(lua, anchor);
}

void ClassTables::MakeClass(lua_State* lua, const Type& type) {
    Vm::PushAnchored(lua, classMetatable_);
    lua_setmetatable(lua, -2);
    // The anchor that PushCached takes next keeps the table from being collected, so its address
    // cannot pass to another table while the state lives.
    typeOfTable_[lua_topointer(lua, -1)] = &type;
}

void ClassTables::MakeMetatable(lua_State* lua, const Type& type) {
    // Calls the index chunk with two arguments: the members, and GetOfInstance, which takes the
    // second copy of the members as its upvalue. The closure that the chunk returns becomes
    // `__index`: methods and enumerators that are functions come straight from the table, and
    // everything else goes through GetOfInstance.
    Vm::PushAnchored(lua, makeIndex_);
    PushMembers(lua, type);
    PushMembers(lua, type);
    vm_.PushNative<&GetOfInstance>(lua, 1);
    lua_call(lua, 2, 1);
    lua_setfield(lua, -2, "__index");
    PushMembers(lua, type);
    SetNative<&SetOfInstance>(vm_, lua, "__newindex", 1);
    SetNative<&ReleaseProxy>(vm_, lua, "__gc");
    SetNative<&ShowValue>(vm_, lua, "__tostring");
    Seal(lua);
    if (type.kind != Kind::Record) return;

    // The default for records. One that describes its own "==" replaces it in the loop below.
    SetNative<&AreSameRecord>(vm_, lua, "__eq");
    for (const auto& [name, metamethod] : binaryOperators) {
        const Member* member = type.Find(name);
        if (!member) continue;
        // The member's address is the upvalue that tells CallMethod what to call, so the
        // registry's members must stay where they are while the state lives.
        PushAddress(lua, member);
        SetNative<&CallMethod>(vm_, lua, metamethod, 1);
    }
    if (const Member* member = type.Find("negate")) {
        PushAddress(lua, member);
        SetNative<&Negate>(vm_, lua, "__unm", 1);
    }
}

void ClassTables::MakeMembers(lua_State* lua, const Type& type) {
    if (!type.scripted) return;
    for (const auto& [name, value] : type.enumerators) {
        Push(vm_, lua, Value(value));
        lua_setfield(lua, -2, name.c_str());
    }
    // Set before AddMembers, so a scripted member that is itself named New would take its place.
    if (type.constructor.scripted && !type.constructor.overloads.empty()) {
        PushAddress(lua, &type.constructor);
        SetNative<&CallMethod>(vm_, lua, "New", 1);
    }
    AddMembers(lua, type);
}

// The bases' first, so that a class's own replace them.
void ClassTables::AddMembers(lua_State* lua, const Type& type) {
    if (type.base) AddMembers(lua, *type.base);
    for (const Member* member : registry_.MembersOf(type)) {
        if (!member->scripted) continue;
        PushAddress(lua, member);
        // Wraps the address just pushed into a function. For other kinds the bare address stays as
        // the entry, and the type check in the index chunk sends those to the native getter.
        if (member->kind == MemberKind::Method) vm_.PushNative<&CallMethod>(lua, 1);
        lua_setfield(lua, -2, member->name.c_str());
    }
}

}  // namespace vantro
