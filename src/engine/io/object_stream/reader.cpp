// Makes described records of a parsed graph. It follows the descriptions, not the stream, so a stream cannot choose
// what is made.
#include <algorithm>

#include "engine/base/encoding.h"
#include "engine/base/error.h"
#include "engine/io/object_stream/graph.h"
#include "engine/io/object_stream/object_stream.h"

namespace vantro {
namespace object_stream {
namespace {

// A list and a record each add a level, so a record in a list lies two levels below the record
// that holds the list.
constexpr int deepestNesting = 32;  // For a class that can hold itself.

// A few bytes can refer to a large object many times over, or stand for a billion nulls. So the graph may unfold to
// no more than this many bytes, counting every reference as a copy.
constexpr size_t allowance = 4 << 20;
// A stream of 1000 bytes may thus unfold to 4194304 + 32000 = 4226304 bytes.
constexpr size_t allowancePerStreamByte = 32;
// Charged for each member and each list element, whether or not the stream has a value for it.
constexpr size_t itemCost = 64;

std::string_view WithoutNamespace(std::string_view name) {
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the whole name is
    // kept. "A.B+C" gives "C".
    return name.substr(name.find_last_of(".+") + 1);
}

class Reader {
public:
    Reader(ByteView stream, const StreamClasses& classes)
        : graph_(ParseGraph(stream)), classes_(classes), limit_(allowance + allowancePerStreamByte * stream.size()) {}

    Value ReadRoot(const Type& type) { return ReadRecord(Follow(graph_.root, Node::Form::Instance), type, 0); }

private:
    // A finished record, with what its members cost to read, so that meeting it again can be
    // charged in full.
    struct Made {
        Value record;
        size_t cost = 0;
    };

    void Spend(size_t cost) {
        spent_ += cost;
        if (spent_ > limit_) throw Error("the content is far larger than the stream that holds it");
    }

    // Gives the node behind a reference, or raises an Error if the item is no reference, the
    // object is missing or its form differs. Each Instance node has a layout once parsed, so
    // callers may use it unchecked.
    const Node& Follow(const Item& item, Node::Form form) const {
        const auto* id = std::get_if<ObjectId>(&item);
        const auto found = id ? graph_.nodes.find(*id) : graph_.nodes.end();
        if (id && found == graph_.nodes.end()) throw Error("an object is referred to but missing");
        if (!id || found->second.form != form) throw Error("the value is of the wrong type");
        return found->second;
    }

    // The shape, which comes from the description, selects the branch, and the item has to fit it.
    Value Read(const Item& item, const Shape& shape, int depth) {
        if (std::holds_alternative<std::monostate>(item)) return Empty(shape);
        switch (shape.kind) {
            case Kind::Text:
                return Value(ToValidUtf8(Content(item, Node::Form::Text)));
            case Kind::Bytes:
                return Value(std::string(Content(item, Node::Form::Bytes)));
            case Kind::Enum:
                return ReadEnum(Follow(item, Node::Form::Instance));
            case Kind::Record:
                return ReadRecord(Follow(item, Node::Form::Instance), shape.type(), depth + 1);
            case Kind::List:
                return ReadList(Follow(item, Node::Form::Array), *shape.element, depth + 1);
            default:
                return ReadPrimitive(item);
        }
    }

    // What a null reads as. Where nothing will do, the member refuses the nil.
    static Value Empty(const Shape& shape) {
        if (shape.nullable) return {};
        // The stream writer stores empty bytes and lists as null, so this turns them back into
        // what they were.
        if (shape.kind == Kind::Text || shape.kind == Kind::Bytes) return Value("");
        return shape.kind == Kind::List ? Value(Values()) : Value();
    }

    std::string_view Content(const Item& item, Node::Form form) {
        const std::string_view content = Follow(item, form).content;
        // Charged on each mention and before the caller makes its copy, since the view itself
        // costs nothing.
        Spend(content.size());
        return content;
    }

    static Value ReadPrimitive(const Item& item) {
        if (const auto* flag = std::get_if<bool>(&item)) return Value(*flag);
        if (const auto* integer = std::get_if<int64_t>(&item)) return Value(*integer);
        if (const auto* number = std::get_if<double>(&item)) return Value(*number);
        throw Error("the value is of the wrong type");
    }

    static Value ReadEnum(const Node& node) {
        const auto found = node.layout->positions.find(enumMember);
        // An enumeration without its value member is treated as holding a null, which
        // ReadPrimitive refuses.
        return ReadPrimitive(found == node.layout->positions.end() ? Item() : node.At(found->second));
    }

    Value ReadList(const Node& node, const Shape& element, int depth) {
        // Must precede the loop. A few bytes can claim a billion nulls, and 64 times that is over
        // the limit long before any element is made.
        Spend(itemCost * node.length);
        Values items;
        for (int32_t i = 0; i < node.length; ++i) items.push_back(Read(node.At(i), element, depth));
        return Value(std::move(items));
    }

    Value ReadRecord(const Node& node, const Type& type, int depth) {
        if (depth > deepestNesting) throw Error("the objects are nested too deeply");
        const std::string& name = FindStreamClass(classes_, type).name;
        // The name is compared anew on each visit, so a long one shared by many references has to
        // be paid for each time.
        Spend(node.layout->name.size());
        if (WithoutNamespace(node.layout->name) != WithoutNamespace(name)) throw Error("the object is no {}", name);

        // The same node read as the same type gives the same record. Its cost is charged again, so
        // objects that each refer twice to the next double the total at each level and soon meet
        // the limit.
        if (const auto found = made_.find({&node, &type}); found != made_.end()) {
            Spend(found->second.cost);
            return found->second.record;
        }
        const size_t spentBefore = spent_;
        Value record = type.create();
        for (const Member* member : type.StoredMembers()) ReadMember(node, *member, record, depth);
        // Stored only once all members are read. A record that leads back to itself is therefore
        // not found above, and descends until the nesting check stops it.
        made_[{&node, &type}] = {record, spent_ - spentBefore};
        return record;
    }

    void ReadMember(const Node& node, const Member& member, const Value& record, int depth) {
        Spend(itemCost);
        const auto found = node.layout->positions.find(member.name);
        // Left as type.create() made it.
        if (found == node.layout->positions.end()) return;
        try {
            member.Set(record, Read(node.At(found->second), member.ValueShape(), depth));
        } catch (const Error& error) {
            // Each level puts its member's name in front, so the final message spells the path
            // from the root to the faulty value.
            throw Error("{}: {}", member.name, error.what());
        }
    }

    const Graph graph_;
    const StreamClasses& classes_;
    // Initialised after graph_, so a malformed stream fails in the parser first.
    const size_t limit_;
    size_t spent_ = 0;
    std::map<std::pair<const Node*, const Type*>, Made> made_;
};

}  // namespace
}  // namespace object_stream

const StreamClass& FindStreamClass(const StreamClasses& classes, const Type& type) {
    // Types are told apart by address, so the list must name the very same Type object, not an
    // equal one.
    const auto found = std::ranges::find(classes, &type, &StreamClass::type);
    if (found == classes.end()) throw Error("{} has no name in an object stream", type.name);
    return *found;
}

Value ReadObjectStream(ByteView stream, const Type& rootType, const StreamClasses& classes) {
    return object_stream::Reader(stream, classes).ReadRoot(rootType);
}

}  // namespace vantro
