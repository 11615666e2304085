// A value of any described type: what crosses between C++ and scripts, files and calls by name. `ToValue` and
// `FromValue` in convert.h go to and from C++ types.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/reflect/object.h"

namespace vantro {

class Value;
using Values = std::vector<Value>;

// A function that is called with values; mostly a script's.
class Callable {
public:
    virtual ~Callable() = default;
    virtual Values Call(std::span<const Value> arguments) = 0;
    // Equal for two wrappers of the same function.
    virtual const void* Identity() const { return this; }
};
using Function = std::shared_ptr<Callable>;

// A live view of a script's table. Once its host is closed it reads as empty and ignores writes.
class ScriptTable {
public:
    virtual ~ScriptTable() = default;
    virtual Value Get(const Value& key) const = 0;  // Looks through the metatable, as a script would.
    virtual void Set(const Value& key, const Value& value) = 0;
    virtual Values Items() const = 0;  // The entries from 1 to the table's length.
    virtual Values Keys() const = 0;
    virtual std::shared_ptr<ScriptTable> Metatable() const = 0;
    virtual const void* Identity() const = 0;
};
using Table = std::shared_ptr<ScriptTable>;

// An instance of a described class that is no `Object`: a vector, a colour, a saved slime.
struct Record {
    const Type* type = nullptr;
    std::shared_ptr<void> data;
};

class Value {
public:
    using Entries = std::vector<std::pair<std::string, Value>>;
    using List = std::shared_ptr<const Values>;
    using Map = std::shared_ptr<const Entries>;
    // Bytes are held as a text, and an enumeration as its number.
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, Ref<Object>, Record, List, Map,
                                 Function, Table, const Type*>;

    // All out of line: inlined, the variant's machinery would be compiled again in every file that describes a class.
    Value();
    explicit Value(bool value);
    explicit Value(int64_t value);
    explicit Value(double value);
    explicit Value(std::string text);
    explicit Value(const char* text);
    explicit Value(Ref<Object> object);  // An empty handle gives nil; one to a destroyed object is kept as such.
    explicit Value(Record record);
    explicit Value(Values items);
    explicit Value(Entries entries);
    explicit Value(Function function);
    explicit Value(Table table);
    explicit Value(const Type* type);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    bool IsNil() const { return storage_.index() == 0; }
    const Storage& Stored() const { return storage_; }

    // The value if it is held as the alternative `T` of `Storage`.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&storage_);
    }

    // Lenient readers: a value of another kind reads as zero, empty or null.
    double Number() const;
    int64_t Integer() const;  // Truncates.
    const std::string& Text() const;
    Object* AsObject() const;
    Values Items() const;       // Of a list or a script's table.
    Entries KeyValues() const;  // Of a map or a script's table, ordered by key.

    // The class of an object or a record.
    const Type* InstanceType() const;
    // For messages: "nil", "a number", "a destroyed object", "VantroEngine.Vector3".
    std::string KindName() const;

private:
    Storage storage_;
};

}  // namespace vantro
