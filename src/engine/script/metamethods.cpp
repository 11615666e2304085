/*
 * Carries out a script's access to members of described classes. The class's table of members maps
 * a key to an entry: light userdata is the address of a `Member` whose value must be computed, and
 * anything else is handed to the script as it is. Reading and assigning first push that entry,
 * from the instance's or the class's table, and then let GetEntry or SetEntry act on the top of
 * the stack. Calls and constructors gather the arguments from the stack and meet in CallWith,
 * which also turns the result into Lua's count of results.
 */
#include "engine/script/metamethods.h"

#include <array>

#include "engine/script/marshal.h"
#include "engine/script/script_event.h"
#include "engine/script/script_threads.h"
#include "engine/script/show.h"

namespace vantro {
namespace {

// The places on the stack in `__index` and `__newindex`.
constexpr int owner = 1;
constexpr int key = 2;
constexpr int assigned = 3;

// Runs `use`, and sees to it that an error of its own names the member.
template <class Use>
auto Using(const Member& member, Use use) {
    try {
        return use();
    } catch (const std::exception& error) {
        const std::string_view message = error.what();
        // An error that already names the member, or that carries a script's traceback, passes
        // unchanged; a second prefix would only bury it.
        if (message.starts_with(member.FullName()) || HasTraceback(message)) throw;
        throw Error("{}: {}", member.FullName(), message);
    }
}

const Member* MemberAt(lua_State* lua, int index) {
    return static_cast<const Member*>(lua_touserdata(lua, index));
}

// Pushes the entry for the key in the table of members at `members`. False when there is none.
bool PushEntry(lua_State* lua, int members) {
    lua_pushvalue(lua, key);
    lua_rawget(lua, members);
    // The nil of a miss stays on the stack too, so callers address the owner and the key by their
    // fixed places.
    return !lua_isnil(lua, -1);
}

// lua_tostring rewrites a number key in place. That does no harm here, as each caller is about to
// throw. A key that is a table gives "table".
std::string KeyName(lua_State* lua) {
    return lua_isstring(lua, key) ? lua_tostring(lua, key) : luaL_typename(lua, key);
}

void PushEntryOfClass(Vm& vm, lua_State* lua, const Type& type) {
    vm.classes.PushMembers(lua, type);
    if (!PushEntry(lua, lua_gettop(lua))) throw Error("{} has no member \"{}\"", type.name, KeyName(lua));
}

void PushEntryOfInstance(Vm& vm, lua_State* lua) {
    if (PushEntry(lua, Vm::Upvalue(1))) return;
    // The proxy may be older than the object's class: a transform can be replaced by a richer kind.
    const Type* type = Proxied(vm, lua, owner).InstanceType();
    if (!type) throw Error("A destroyed object has no member \"{}\"", KeyName(lua));
    // From here on the proxy has the metatable of the object's present class, so later accesses
    // find its members at the first attempt. A key that is simply unknown takes this way too and
    // ends in the error of PushEntryOfClass.
    vm.classes.PushMetatable(lua, *type);
    lua_setmetatable(lua, owner);
    vm.classes.PushClass(lua, *type);
    PushEntryOfClass(vm, lua, *vm.classes.TypeAt(lua, -1));
}

const Type& OwnerClass(Vm& vm, lua_State* lua) {
    const Type* type = vm.classes.TypeAt(lua, owner);
    if (!type) throw Error("A class is needed here");
    return *type;
}

// These two act on the entry on top of the stack.
int GetEntry(Vm& vm, lua_State* lua, const Value& self) {
    if (!lua_islightuserdata(lua, -1)) return 1;
    const Member& member = *MemberAt(lua, -1);
    Push(vm, lua, Using(member, [&] {
             // Reading an event calls no listener: the script gets a ScriptEvent bound to the
             // owner, whose constructor checks that the event can be reached.
             return member.kind == MemberKind::Event ? ToValue(ScriptEvent(self, member)) : member.Get(self);
         }));
    return 1;
}

int SetEntry(Vm& vm, lua_State* lua, const Value& self) {
    if (!lua_islightuserdata(lua, -1)) throw Error("\"{}\" cannot be assigned", KeyName(lua));
    const Member& member = *MemberAt(lua, -1);
    // Converted outside `Using`, so an error of the conversion does not get the member's name.
    const Value value = Read(vm, lua, assigned);
    Using(member, [&] {
        member.kind == MemberKind::Event ? ScriptEvent(self, member).Assign(value) : member.Set(self, value);
    });
    return 0;
}

// The overload is chosen here and not inside member.Call, because its result shape decides what
// Lua receives: nothing for Void, one result per item for Many, and otherwise a single value.
int CallWith(Vm& vm, lua_State* lua, const Member& member, std::span<const Value> arguments) {
    const Shape* shape = nullptr;
    const Value result = Using(member, [&] {
        const NativeFunction* chosen = member.Choose(arguments);
        if (!chosen) return member.Call(arguments);  // Which explains what is wrong with them.
        shape = chosen->result;
        return CallChosen(*chosen, arguments);
    });
    if (shape->kind == Kind::Void) return 0;
    if (shape->kind == Kind::Many) return PushAll(vm, lua, result.Items());
    // For a member that is not static, the first argument is the owner. A routine it returns is
    // tied to that owner before the script can start it.
    if (shape->kind == Kind::Record && !member.isStatic) TieRoutineToOwner(result, arguments.front());
    Push(vm, lua, result);
    return 1;
}

// Most calls have few arguments, which then need no allocation.
template <size_t... index>
int CallWithFew(Vm& vm, lua_State* lua, const Member& member, std::index_sequence<index...>) {
    // Braces evaluate the reads from left to right. The indices start at 0 and Lua's at 1, so
    // three arguments read the slots 1, 2 and 3.
    const std::array<Value, sizeof...(index)> arguments{Read(vm, lua, index + 1)...};
    return CallWith(vm, lua, member, arguments);
}

int CallWithStack(Vm& vm, lua_State* lua, const Member& member) {
    // The count is that of the stack, so a nil passed last still counts as an argument.
    switch (lua_gettop(lua)) {
        case 1:
            return CallWithFew(vm, lua, member, std::make_index_sequence<1>());
        case 2:
            return CallWithFew(vm, lua, member, std::make_index_sequence<2>());
        case 3:
            return CallWithFew(vm, lua, member, std::make_index_sequence<3>());
        default:
            return CallWith(vm, lua, member, ReadFrom(vm, lua, 1));
    }
}

}  // namespace

int GetOfInstance(Vm& vm, lua_State* lua) {
    PushEntryOfInstance(vm, lua);
    return GetEntry(vm, lua, Proxied(vm, lua, owner));
}

int SetOfInstance(Vm& vm, lua_State* lua) {
    PushEntryOfInstance(vm, lua);
    return SetEntry(vm, lua, Proxied(vm, lua, owner));
}

int GetOfClass(Vm& vm, lua_State* lua) {
    PushEntryOfClass(vm, lua, OwnerClass(vm, lua));
    // A member of the class itself has no instance, hence the nil `self`.
    return GetEntry(vm, lua, Value());
}

int SetOfClass(Vm& vm, lua_State* lua) {
    PushEntryOfClass(vm, lua, OwnerClass(vm, lua));
    return SetEntry(vm, lua, Value());
}

int Construct(Vm& vm, lua_State* lua) {
    const Type& type = OwnerClass(vm, lua);
    if (!type.scripted || !type.constructor.scripted) throw Error("{} cannot be called", type.constructor.FullName());
    // Lua passes the called class as the first argument. Without it, a call with two arguments
    // leaves them in the slots 1 and 2, where CallWithStack starts to read.
    lua_remove(lua, owner);
    return CallWithStack(vm, lua, type.constructor);
}

int CallMethod(Vm& vm, lua_State* lua) {
    return CallWithStack(vm, lua, *MemberAt(lua, Vm::Upvalue(1)));
}

// With the second operand left in place, an overload for two arguments would be looked for.
int Negate(Vm& vm, lua_State* lua) {
    lua_settop(lua, 1);  // Lua passes the operand twice.
    return CallMethod(vm, lua);
}

// Compares which data the records share, not their contents. Each push of a record makes a new
// proxy, so the userdata themselves would differ. A value that is no record equals nothing here.
int AreSameRecord(Vm& vm, lua_State* lua) {
    const Record* left = Proxied(vm, lua, 1).If<Record>();
    const Record* right = Proxied(vm, lua, 2).If<Record>();
    lua_pushboolean(lua, left && right && left->data == right->data);
    return 1;
}

int ShowValue(Vm& vm, lua_State* lua) {
    Push(vm, lua, Value(Show(Read(vm, lua, 1))));
    return 1;
}

}  // namespace vantro
