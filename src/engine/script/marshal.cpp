/*
 * Converts between the engine's `Value` and slots of the Lua stack. Push visits the alternative
 * stored in the value and leaves one slot for it; Read picks the conversion by the Lua type it
 * finds. What Lua cannot hold itself sits in a Proxy userdata, which ReleaseProxy empties when it
 * is collected. PrepareMarshalling must run first, because pushing objects and converting 64-bit
 * integers use the three references it anchors in the Vm.
 */
#include "engine/script/marshal.h"

#include <new>
#include <string_view>

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/script/handles.h"

namespace vantro {
namespace {

constexpr int cdataType = 10;  // LuaJIT's own, which its headers leave out.
// A double holds each integer up to 2^53 exactly, but not 2^53 + 1.
constexpr int64_t largestExactInteger = int64_t{1} << 53;
// Room for the temporaries of one push: a new object briefly needs the table of proxies, the
// proxy, the key and a copy at once.
constexpr int slotsToPushOne = 8;

// The weak values of the returned table let a cached proxy be collected once no script holds it.
// `join` and `split` do in Lua what the C API cannot: build and take apart 64-bit cdata. `split`
// returns nothing for other cdata.
constexpr std::string_view helpers = R"lua(
    local ffi, tonumber, shift = require("ffi"), tonumber, bit.arshift
    local function join(high, low) return high * 0x100000000LL + low end
    local function split(number)
        if not ffi.istype("int64_t", number) and not ffi.istype("uint64_t", number) then return end
        number = ffi.cast("int64_t", number)
        local high = shift(number, 32)
        return tonumber(high), tonumber(number - high * 0x100000000LL)
    end
    return setmetatable({}, {__mode = "v"}), join, split
)lua";

// Built by placement new in memory that Lua owns, so C++ never runs its destructor.
struct Proxy {
    const Vm* vm;  // With the size, this tells a proxy from any other userdata.
    Value value;
};

Proxy* ProxyAt(const Vm& vm, lua_State* lua, int index) {
    auto* proxy = static_cast<Proxy*>(lua_touserdata(lua, index));
    // The order of the tests matters: lua_touserdata also answers for light userdata, whose length
    // is 0, so the size has to match before `vm` may be read. A proxy of another Vm counts as
    // none.
    return proxy && lua_objlen(lua, index) == sizeof(Proxy) && proxy->vm == &vm ? proxy : nullptr;
}

void PushNewProxy(Vm& vm, lua_State* lua, const Value& value, const Type& type) {
    // Fetched before the userdata is built, so that a failure here cannot leave a constructed
    // Value without its finalizer.
    vm.classes.PushMetatable(lua, type);
    new (lua_newuserdata(lua, sizeof(Proxy))) Proxy{&vm, value};
    lua_insert(lua, -2);
    lua_setmetatable(lua, -2);
}

// The closure's first upvalue is the proxy that Pusher made for the function. A null function
// gives the script no results.
int CallNativeFunction(Vm& vm, lua_State* lua) {
    const Function function = FromValue<Function>(Proxied(vm, lua, Vm::Upvalue(1)));
    return function ? PushAll(vm, lua, function->Call(ReadFrom(vm, lua, 1))) : 0;
}

struct Pusher {
    Vm& vm;
    lua_State* lua;
    const Value& value;

    void operator()(std::monostate) const { lua_pushnil(lua); }
    void operator()(bool flag) const { lua_pushboolean(lua, flag); }
    void operator()(double number) const { lua_pushnumber(lua, number); }
    void operator()(const std::string& text) const { lua_pushlstring(lua, text.data(), text.size()); }
    void operator()(const Type* type) const { vm.classes.PushClass(lua, *type); }

    // Beyond 2^53 the number crosses as two halves, the upper signed and the lower unsigned. 2^53
    // + 1 is passed as 2097152 and 1, and `join` computes 2097152 * 2^32 + 1.
    void operator()(int64_t integer) const {
        if (integer >= -largestExactInteger && integer <= largestExactInteger) {
            return lua_pushnumber(lua, static_cast<double>(integer));
        }
        Vm::PushAnchored(lua, vm.joinInt64);
        lua_pushnumber(lua, static_cast<int32_t>(integer >> 32));
        lua_pushnumber(lua, static_cast<uint32_t>(integer));
        lua_call(lua, 2, 1);
    }

    // One object has one proxy while a script holds it, so that it stays equal to itself and works
    // as a table key. On a miss the new proxy is stored under the object's identity; the final
    // replace drops the table of proxies from beneath it.
    void operator()(const Ref<Object>& object) const {
        if (!object) return lua_pushnil(lua);
        void* identity = const_cast<void*>(object.Identity());
        Vm::PushAnchored(lua, vm.proxies);
        lua_pushlightuserdata(lua, identity);
        lua_rawget(lua, -2);
        if (lua_isnil(lua, -1)) {
            lua_pop(lua, 1);
            PushNewProxy(vm, lua, value, object->GetType());
            lua_pushlightuserdata(lua, identity);
            lua_pushvalue(lua, -2);
            lua_rawset(lua, -4);
        }
        lua_replace(lua, -2);
    }

    void operator()(const Record& record) const {
        // A use count of 0 means that nothing owns the data, so a proxy could outlive it.
        if (record.data.use_count() == 0) throw Error("A script cannot keep a borrowed {}", record.type->name);
        PushNewProxy(vm, lua, value, *record.type);
    }

    void operator()(const Value::List& list) const {
        // Reserved again at each level, because nested lists and maps recurse through Push while
        // their outer tables stay on the stack.
        luaL_checkstack(lua, slotsToPushOne, "a list");
        lua_createtable(lua, static_cast<int>(list->size()), 0);
        int index = 0;
        for (const Value& item : *list) {
            Push(vm, lua, item);
            // Lua counts from 1. A nil item leaves a hole: {10, nil, 30} sets only the indices 1
            // and 3.
            lua_rawseti(lua, -2, ++index);
        }
    }

    void operator()(const Value::Map& map) const {
        luaL_checkstack(lua, slotsToPushOne, "a map");
        lua_createtable(lua, 0, static_cast<int>(map->size()));
        for (const auto& [key, item] : *map) {
            (*this)(key);
            Push(vm, lua, item);
            lua_rawset(lua, -3);
        }
    }

    // A function that came from this state goes back as itself. Another one is wrapped in a
    // closure over a proxy, which has the metatable of Object for the sake of its `__gc`.
    // ReadFunction undoes the wrapping.
    void operator()(const Function& function) const {
        if (PushIfOwn(vm, lua, *function)) return;
        PushNewProxy(vm, lua, value, TypeOf<Object>());
        vm.PushNative<&CallNativeFunction>(lua, 1);
    }

    void operator()(const Table& table) const {
        if (!PushIfOwn(vm, lua, *table)) lua_pushnil(lua);
    }
};

Value ReadInt64(Vm& vm, lua_State* lua, int index) {
    lua_pushvalue(lua, index);
    Vm::PushAnchored(lua, vm.splitInt64);
    lua_insert(lua, -2);
    lua_call(lua, 1, 2);
    const auto half = [lua](int at) { return static_cast<int64_t>(lua_tonumber(lua, at)); };
    // The call is adjusted to two results, so other cdata gives two nils and reads as nil. For -1
    // the halves are -1 and 4294967295, which the shift and the "or" join to -1 again.
    Value integer = lua_isnil(lua, -1) ? Value() : Value((half(-2) << 32) | half(-1));
    lua_pop(lua, 2);
    return integer;
}

// A closure made by Pusher yields the value it wraps, not a handle to the closure, so a native
// function keeps its identity on the way through a script.
Value ReadFunction(Vm& vm, lua_State* lua, int index) {
    if (!Vm::IsNative<&CallNativeFunction>(lua, index)) return Value(MakeFunctionHandle(vm, lua, index));
    lua_getupvalue(lua, index, Vm::UpvalueNumber(1));
    Value function = Proxied(vm, lua, -1);
    lua_pop(lua, 1);
    return function;
}

}  // namespace

// Errors are raised as Lua errors, so the caller must be inside a protected call. The chunk
// returns the table, `join` and `split` in this order, and they are anchored from the top of the
// stack down.
void PrepareMarshalling(Vm& vm, lua_State* lua) {
    if (luaL_loadbuffer(lua, helpers.data(), helpers.size(), "=marshal") != 0) lua_error(lua);
    lua_call(lua, 0, 3);
    vm.splitInt64 = Vm::Anchor(lua);
    vm.joinInt64 = Vm::Anchor(lua);
    vm.proxies = Vm::Anchor(lua);
}

void Push(Vm& vm, lua_State* lua, const Value& value) {
    std::visit(Pusher{vm, lua, value}, value.Stored());
}

int PushAll(Vm& vm, lua_State* lua, std::span<const Value> values) {
    const int count = static_cast<int>(values.size());
    luaL_checkstack(lua, count + slotsToPushOne, "too many values");
    for (const Value& value : values) Push(vm, lua, value);
    return count;
}

Value Read(Vm& vm, lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN:
            return Value(lua_toboolean(lua, index) != 0);
        case LUA_TNUMBER:
            return Value(lua_tonumber(lua, index));
        // The type is known before lua_tolstring is called, which would turn a number on the stack
        // into a string. The explicit length keeps embedded zeros.
        case LUA_TSTRING: {
            size_t length = 0;
            const char* text = lua_tolstring(lua, index, &length);
            return Value(std::string(text, length));
        }
        case LUA_TUSERDATA:
            return Proxied(vm, lua, index);
        // Unlike a pushed list, a plain table is not copied: the result is a handle to the
        // script's own table.
        case LUA_TTABLE: {
            const Type* type = vm.classes.TypeAt(lua, index);
            return type ? Value(type) : Value(MakeTableHandle(vm, lua, index));
        }
        case LUA_TFUNCTION:
            return ReadFunction(vm, lua, index);
        case cdataType:
            return ReadInt64(vm, lua, index);
        default:
            return {};
    }
}

Values ReadFrom(Vm& vm, lua_State* lua, int first) {
    luaL_checkstack(lua, slotsToPushOne, "too many values");
    Values values;
    for (int index = first, top = lua_gettop(lua); index <= top; ++index) values.push_back(Read(vm, lua, index));
    return values;
}

// The reference points into the userdata, so it holds only while the proxy is reachable and not
// yet released.
const Value& Proxied(const Vm& vm, lua_State* lua, int index) {
    static const Value nil;
    const Proxy* proxy = ProxyAt(vm, lua, index);
    return proxy ? proxy->value : nil;
}

// The exchange hands the old value out and destroys it after the proxy has become nil, so code run
// by that destruction finds an empty proxy.
int ReleaseProxy(Vm& vm, lua_State* lua) {
    // Emptied, not destroyed: another finalizer may still reach the proxy.
    if (Proxy* proxy = ProxyAt(vm, lua, 1)) std::exchange(proxy->value, Value());
    return 0;
}

}  // namespace vantro
