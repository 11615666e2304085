// The objects of a stream as inert data, before any class is made of them. Texts and bytes are views of the stream.
#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/io/object_stream/tags.h"

namespace vantro::object_stream {

enum class ObjectId : int32_t {};

// A member or an element. Objects that the stream has in place are referred to like all others.
using Item = std::variant<std::monostate, bool, int64_t, double, ObjectId>;

struct ClassLayout {
    std::string_view name;
    std::map<std::string_view, int32_t> positions;  // Of the members, by name.
    std::vector<PrimitiveTag> primitives;           // For each member; `None` where its value is a record.
};

struct Node {
    enum class Form { Instance, Text, Bytes, Array, OtherPrimitives };

    Form form = Form::Instance;
    const ClassLayout* layout = nullptr;
    std::string_view content;       // Of a text or bytes.
    int32_t length = 0;             // Members or elements.
    std::map<int32_t, Item> items;  // By position. Nulls are left out, so that a run of them costs nothing.

    Item At(int32_t position) const {
        const auto found = items.find(position);
        return found == items.end() ? Item() : found->second;
    }
};

struct Graph {
    ObjectId root{};
    std::map<ObjectId, Node> nodes;
    std::deque<ClassLayout> layouts;
};

// Raises an `Error` for a stream that is cut short, malformed or nested too deeply. References are not yet followed.
Graph ParseGraph(ByteView stream);

}  // namespace vantro::object_stream
