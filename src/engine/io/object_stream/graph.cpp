/*
 * Parses an object stream into a Graph of numbered nodes, without making any object or following
 * any reference. Parse reads the header and then one top-level record after another until the end
 * mark; ReadObject enters each object under its number, reads its head, and for instances and
 * arrays reads the items, which may be whole objects again. Such nested objects become nodes of
 * their own, and the holder keeps only their number. Class layouts are stored once and shared by
 * pointer, so a class must be described before another object can refer to it. One Cursor is
 * consumed strictly in stream order, so the order of the reads is the format itself.
 */
#include "engine/io/object_stream/graph.h"

#include <optional>

#include "engine/io/object_stream/cursor.h"

namespace vantro::object_stream {
namespace {

constexpr int deepestNesting = 32;  // Parsing is recursive.

// Gives the bytes one value takes in the stream. Anything not listed raises an Error, including
// None and bytes that match no enumerator, so a caller can also use it as a check.
size_t SizeOf(PrimitiveTag primitive) {
    using enum PrimitiveTag;
    switch (primitive) {
        case Boolean:
        case Byte:
        case SByte:
            return 1;
        case Int16:
        case UInt16:
            return 2;
        case Int32:
        case UInt32:
        case Single:
            return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime:
            return 8;
        default:
            throw Error("The object stream has the unsupported primitive type {}", static_cast<int>(primitive));
    }
}

class Parser {
public:
    explicit Parser(ByteView stream) : in_(stream) {}

    Graph Parse() {
        ReadHeader();
        for (RecordTag tag = NextTag(); tag != RecordTag::MessageEnd; tag = NextTag()) ReadObject(tag, 0);
        // The graph must be moved, not copied: nodes point into the deque of layouts, and moving
        // keeps those elements where they are. It also means that Parse can run only once.
        return std::move(graph_);
    }

private:
    void ReadHeader() {
        const auto tag = in_.Take<RecordTag>();
        graph_.root = in_.Take<ObjectId>();
        in_.Take<ObjectId>();  // Of the headers of a remote call.
        // The two versions are read here in stream order, major first.
        if (tag != RecordTag::Header || in_.Take<int32_t>() != majorVersion || in_.Take<int32_t>() != minorVersion) {
            throw Error("The object stream has no valid header");
        }
    }

    // Passes over the libraries, which may stand before any record.
    RecordTag NextTag() {
        auto tag = in_.Take<RecordTag>();
        for (; tag == RecordTag::Library; tag = in_.Take<RecordTag>()) {
            in_.Take<int32_t>();
            in_.TakeText();
        }
        return tag;
    }

    ObjectId ReadObject(RecordTag tag, int depth) {
        if (depth > deepestNesting) throw Error("The object stream is nested too deeply");
        const auto id = in_.Take<ObjectId>();
        // The node is entered before its content is read, which is how a repeated number is
        // caught. References into a std::map survive later insertions, so `node` stays good while
        // nested objects are added.
        const auto [entry, isNew] = graph_.nodes.try_emplace(id);
        if (!isNew) throw Error("The object stream has two objects numbered {}", static_cast<int>(id));

        Node& node = entry->second;
        ReadObjectHead(tag, node);
        // Texts and arrays of primitives are complete after their head; only these two forms have
        // items to read.
        if (node.form == Node::Form::Instance || node.form == Node::Form::Array) ReadItems(node, depth);
        return id;
    }

    // All of an object but the members or elements that are records of their own.
    void ReadObjectHead(RecordTag tag, Node& node) {
        switch (tag) {
            case RecordTag::ClassWithId:
                return BeginInstance(node, LayoutOf(in_.Take<ObjectId>()));
            case RecordTag::SystemClassWithMembersAndTypes:
                return BeginInstance(node, ReadLayout());
            case RecordTag::ClassWithMembersAndTypes:
                BeginInstance(node, ReadLayout());
                // Only this kind of record ends its description with a library number. It has to
                // be consumed here, or the first member would be read from the wrong place.
                in_.Take<int32_t>();  // Its library.
                return;
            case RecordTag::String:
                node = {.form = Node::Form::Text, .content = in_.TakeText()};
                return;
            case RecordTag::BinaryArray:
                return ReadGeneralArrayHead(node);
            case RecordTag::ArraySinglePrimitive:
                node.length = in_.TakeCount();
                return ReadPrimitives(node, in_.Take<PrimitiveTag>());
            case RecordTag::ArraySingleObject:
            case RecordTag::ArraySingleString:
                node = {.form = Node::Form::Array, .length = in_.TakeCount()};
                return;
            default:
                throw Error("The object stream has an unexpected record of type {}", static_cast<int>(tag));
        }
    }

    // The form is left at its default, Instance. The layout is kept by address, so it has to live
    // in the graph's deque, where later additions do not move it.
    static void BeginInstance(Node& node, const ClassLayout& layout) {
        node.layout = &layout;
        node.length = static_cast<int32_t>(layout.primitives.size());
    }

    const ClassLayout& LayoutOf(ObjectId earlier) const {
        const auto found = graph_.nodes.find(earlier);
        // A text or array has no layout and is refused like an unknown number. So is an object
        // that names itself, since its node exists already but has no layout yet; an enclosing
        // object of the same class does have one.
        if (found == graph_.nodes.end() || !found->second.layout)
            throw Error("The object stream uses an unknown class");
        return *found->second.layout;
    }

    const ClassLayout& ReadLayout() {
        ClassLayout& layout = graph_.layouts.emplace_back();
        layout.name = in_.TakeText();
        const int32_t count = in_.TakeCount();
        // If a name is repeated, the first position is kept, but both members still take a place.
        // A huge count soon runs out of stream, as each name takes at least one byte.
        for (int32_t i = 0; i < count; ++i) layout.positions.emplace(in_.TakeText(), i);
        // All tags stand together, followed by the details of each member in turn. For an Int32
        // and a text, the tags 0 and 1 are followed by a single byte 8, giving the primitives
        // Int32 and None.
        for (const char tag : in_.TakeBytes(count)) layout.primitives.push_back(ReadMemberType(MemberTag(tag)));
        return layout;
    }

    // What follows a member's tag. Gives the type of a value that will be written bare, else `None`.
    PrimitiveTag ReadMemberType(MemberTag tag) {
        if (tag > MemberTag::PrimitiveArray) throw Error("The object stream has an unknown member type");
        if (tag == MemberTag::Class || tag == MemberTag::SystemClass) in_.TakeText();
        if (tag == MemberTag::Class) in_.Take<int32_t>();
        if (tag == MemberTag::PrimitiveArray) in_.Take<PrimitiveTag>();
        if (tag != MemberTag::Primitive) return PrimitiveTag::None;
        const auto primitive = in_.Take<PrimitiveTag>();
        SizeOf(primitive);  // Refuses the unsupported.
        return primitive;
    }

    void ReadGeneralArrayHead(Node& node) {
        // Refuses arrays of several dimensions, and kinds beyond Jagged.
        if (in_.Take<ArrayTag>() > ArrayTag::Jagged || in_.Take<int32_t>() != 1) {
            throw Error("The object stream has an array that is not a plain list");
        }
        node = {.form = Node::Form::Array, .length = in_.TakeCount()};
        const PrimitiveTag primitive = ReadMemberType(in_.Take<MemberTag>());
        if (primitive != PrimitiveTag::None) ReadPrimitives(node, primitive);
    }

    void ReadPrimitives(Node& node, PrimitiveTag primitive) {
        node.form = primitive == PrimitiveTag::Byte ? Node::Form::Bytes : Node::Form::OtherPrimitives;
        // Multiplying in 64 bits cannot overflow: the length is below 2^31 and a value takes at
        // most 8 bytes. TakeBytes then checks the product against what is left of the stream.
        node.content = in_.TakeBytes(uint64_t{SizeOf(primitive)} * node.length);
    }

    void ReadItems(Node& node, int depth) {
        for (int32_t position = 0; position < node.length;) {
            // Values of a primitive member have no tag before them, so the layout alone tells how
            // to read them. Arrays have no layout here and take a tagged record for each item or
            // run of nulls.
            if (node.layout && node.layout->primitives[position] != PrimitiveTag::None) {
                node.items[position] = ReadPrimitive(node.layout->primitives[position]);
                ++position;
                continue;
            }
            const RecordTag tag = NextTag();
            if (const std::optional<int32_t> nulls = ReadNulls(tag)) {
                // Comparing with the places left avoids an overflowing sum. With a length of 5 at
                // position 2, three nulls finish the node and four are refused.
                if (*nulls > node.length - position) throw Error("The object stream has more nulls than places");
                position += *nulls;
            } else {
                node.items[position++] = ReadItem(tag, depth);
            }
        }
    }

    std::optional<int32_t> ReadNulls(RecordTag tag) {
        if (tag == RecordTag::Null) return 1;
        if (tag == RecordTag::NullMultiple256) return in_.Take<uint8_t>();
        if (tag == RecordTag::NullMultiple) return in_.TakeCount();
        // No null: nothing more was consumed, and the caller goes on with the same tag.
        return std::nullopt;
    }

    // A reference is returned as its bare number, even if no such object has been read, because it
    // may come later in the stream.
    Item ReadItem(RecordTag tag, int depth) {
        if (tag == RecordTag::MemberReference) return in_.Take<ObjectId>();
        if (tag == RecordTag::MemberPrimitiveTyped) return ReadPrimitive(in_.Take<PrimitiveTag>());
        return ReadObject(tag, depth + 1);
    }

    // A type that no described member has is passed over, and reads as null.
    Item ReadPrimitive(PrimitiveTag primitive) {
        switch (primitive) {
            case PrimitiveTag::Boolean:
                return in_.Take<uint8_t>() != 0;
            case PrimitiveTag::Int32:
                return int64_t{in_.Take<int32_t>()};
            case PrimitiveTag::Single:
                return double{in_.Take<float>()};
            default:
                in_.TakeBytes(SizeOf(primitive));
                return {};
        }
    }

    Cursor in_;
    Graph graph_;
};

}  // namespace

Graph ParseGraph(ByteView stream) {
    return Parser(stream).Parse();
}

}  // namespace vantro::object_stream
