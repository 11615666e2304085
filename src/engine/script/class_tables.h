// The three Lua tables that stand for a described class: the class table that scripts name, the metatable of its
// instances, and the table of members that both look into. Each is made when first needed, so a state pays only for
// the classes that its scripts use.
#pragma once

#include <unordered_map>

#include <lua.hpp>

namespace vantro {

class Registry;
class Vm;
struct Type;

class ClassTables {
public:
    ClassTables(Vm& vm, const Registry& registry) : vm_(vm), registry_(registry) {}

    // Puts every scripted class of the registry among the globals, under its full name.
    void Publish(lua_State* lua);

    // These two take a class that scripts do not see as its nearest base that they do.
    void PushClass(lua_State* lua, const Type& type);
    void PushMetatable(lua_State* lua, const Type& type);
    // By name: a function for a method, a number for an enumerator, and the `Member`'s address for anything else.
    void PushMembers(lua_State* lua, const Type& type);

    // Null unless the value is a class table.
    const Type* TypeAt(lua_State* lua, int index) const;

    // Once the interpreter is gone.
    void Forget();

private:
    struct Anchors {
        int classTable = LUA_NOREF;
        int metatable = LUA_NOREF;
        int members = LUA_NOREF;
    };
    using Make = void (ClassTables::*)(lua_State*, const Type&);

    void PushCached(lua_State* lua, const Type& type, int Anchors::*which, Make make);
    void MakeClass(lua_State* lua, const Type& type);
    void MakeMetatable(lua_State* lua, const Type& type);
    void MakeMembers(lua_State* lua, const Type& type);
    void AddMembers(lua_State* lua, const Type& type);

    Vm& vm_;
    const Registry& registry_;
    int classMetatable_ = LUA_NOREF;
    int makeIndex_ = LUA_NOREF;
    std::unordered_map<const Type*, Anchors> anchors_;
    std::unordered_map<const void*, const Type*> typeOfTable_;
};

}  // namespace vantro
