// Writes the records, their order and even their numbers as the format's standard serialiser does, so that the two can
// be compared byte for byte.
#include <deque>
#include <map>

#include "engine/base/encoding.h"
#include "engine/base/error.h"
#include "engine/io/object_stream/object_stream.h"
#include "engine/io/object_stream/tags.h"

namespace vantro {
namespace object_stream {
namespace {

// Integers and floats are narrowed to 32 bits in the stream. None means that the value is written
// as a record.
PrimitiveTag PrimitiveOf(const Shape& shape) {
    if (shape.kind == Kind::Bool) return PrimitiveTag::Boolean;
    if (shape.kind == Kind::Integer) return PrimitiveTag::Int32;
    return shape.kind == Kind::Float ? PrimitiveTag::Single : PrimitiveTag::None;
}

// Also acts as the check that a member can be stored: a list must hold records or enumerations, so
// a list of texts raises an Error.
MemberTag MemberTagOf(const Shape& shape) {
    if (PrimitiveOf(shape) != PrimitiveTag::None) return MemberTag::Primitive;
    if (shape.kind == Kind::Text) return MemberTag::String;
    if (shape.kind == Kind::Bytes) return MemberTag::PrimitiveArray;
    const Kind held = shape.kind == Kind::List ? shape.element->kind : shape.kind;
    if (held == Kind::Record || held == Kind::Enum) return MemberTag::Class;
    throw Error("An object stream cannot hold {}", NameOf(shape));
}

// An empty text is not null; it is written as a text of length 0. The kind is tested first, so
// Text and Items are asked only of values of that kind.
bool IsNull(const Value& value, const Shape& shape) {
    return value.IsNil() || (shape.kind == Kind::Bytes && value.Text().empty()) ||
           (shape.kind == Kind::List && value.Items().empty());
}

class Writer {
public:
    explicit Writer(const StreamClasses& classes) : classes_(classes) {}

    Bytes Write(const Value& root) {
        // The root has to hold a record. It is always numbered 1, and the libraries take the
        // numbers from 2 on.
        const int32_t rootId = Number(root, Kind::Record).first;
        Put(RecordTag::Header, rootId, int32_t{-1}, majorVersion, minorVersion);
        // All libraries go out before any class, because WriteClassReference and WriteInstanceHead
        // look up their numbers.
        for (const StreamClass& listed : classes_) WriteLibrary(listed.library);
        WriteInstance(rootId, root, *root.InstanceType());
        // Writing one object can queue more, so the size is checked anew on each turn. The queue
        // is a deque because adding to its end leaves the reference passed here valid; a vector
        // might move its elements.
        for (size_t i = 0; i < referenced_.size(); ++i) WriteReferenced(referenced_[i]);
        Put(RecordTag::MessageEnd);
        return std::move(out_);
    }

private:
    // Texts and bytes are the same object when they are equal; records and lists when they have one address.
    using Identity = std::tuple<Kind, const void*, std::string>;

    // An object mentioned by number whose content is still to be written. The shape is only
    // pointed to, so it must live until Write reaches the entry.
    struct Referenced {
        int32_t id = 0;
        Value value;
        const Shape* shape = nullptr;
    };

    // Each value is written with the size of its own type: a tag takes one byte, an int32_t four.
    // The casts at the calls therefore fix the format, and a size_t passed by mistake would write
    // eight.
    template <class... T>
    void Put(T... values) {
        (PutBytes({reinterpret_cast<const char*>(&values), sizeof(T)}), ...);
    }

    void PutBytes(std::string_view bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

    // The length goes first, the low seven bits leading, with the high bit set on all bytes but
    // the last. 300 becomes AC 02: 300 & 0x7F is 2C, plus 80, and 300 >> 7 is 2.
    void PutText(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        PutBytes(text);
    }

    // The object's number, and whether it is new. Each mention uses up a number, unless it repeats the one before.
    std::pair<int32_t, bool> Number(const Value& value, Kind kind) {
        const void* address = kind == Kind::Record ? value.If<Record>()->data.get()
                              : kind == Kind::List ? value.If<Value::List>()->get()
                                                   : static_cast<const void*>(nullptr);
        const auto [entry, isNew] = ids_.try_emplace({kind, address, value.Text()}, nextId_);
        // With nextId_ at 5, a new A gets 5 and a second mention right after uses nothing. A new B
        // gets 6, and A mentioned again is still 5 but uses up 7, so the next new object gets 8.
        if (std::exchange(lastMentioned_, entry->second) != entry->second) ++nextId_;
        return {entry->second, isNew};
    }

    void WriteLibrary(const std::string& name) {
        // Classes may share a library, which is written and numbered once only.
        if (!libraryIds_.try_emplace(name, nextId_).second) return;
        Put(RecordTag::Library, nextId_++);
        PutText(name);
    }

    void WriteClassReference(const Type& type, const char* suffix = "") {
        const StreamClass& listed = FindStreamClass(classes_, type);
        PutText(listed.name + suffix);
        Put(libraryIds_.at(listed.library));
    }

    // Writes what ReadMemberType reads back after a tag: the element type of bytes, the class and
    // library of a record, enumeration or list, the type of a primitive. A text has nothing.
    void WriteMemberType(const Shape& shape) {
        if (shape.kind == Kind::Bytes) return Put(PrimitiveTag::Byte);
        if (shape.kind == Kind::List) return WriteClassReference(shape.element->type(), "[]");
        if (shape.type) return WriteClassReference(shape.type());
        if (shape.kind != Kind::Text) Put(PrimitiveOf(shape));
    }

    // The first object of a class describes it; later ones point to the first.
    void WriteInstanceHead(int32_t id, const Type& type) {
        if (const auto [first, isNew] = firstOfClass_.try_emplace(&type, id); !isNew) {
            return Put(RecordTag::ClassWithId, id, first->second);
        }
        const StreamClass& listed = FindStreamClass(classes_, type);
        Put(RecordTag::ClassWithMembersAndTypes, id);
        PutText(listed.name);
        if (type.kind == Kind::Enum) {
            Put(int32_t{1});
            PutText(enumMember);
            Put(MemberTag::Primitive, PrimitiveTag::Int32);
        } else {
            const std::vector<const Member*> members = type.StoredMembers();
            Put(static_cast<int32_t>(members.size()));
            // Names, tags and details are three separate runs in the format, so the loops cannot
            // be merged, and all must follow the same order of members.
            for (const Member* member : members) PutText(member->name);
            for (const Member* member : members) Put(MemberTagOf(member->ValueShape()));
            for (const Member* member : members) WriteMemberType(member->ValueShape());
        }
        Put(libraryIds_.at(listed.library));
    }

    void WriteInstance(int32_t id, const Value& value, const Type& type) {
        WriteInstanceHead(id, type);
        if (type.kind == Kind::Enum) return Put(static_cast<int32_t>(value.Integer()));
        // Must go through the members in the order of the class description, since bare values
        // have nothing to identify them.
        for (const Member* member : type.StoredMembers()) WriteItem(member->Get(value), member->ValueShape());
    }

    void WriteItem(const Value& value, const Shape& shape) {
        if (IsNull(value, shape)) return Put(RecordTag::Null);
        if (shape.kind == Kind::Bool) return Put(*value.If<bool>());
        if (shape.kind == Kind::Integer) return Put(static_cast<int32_t>(value.Integer()));
        if (shape.kind == Kind::Float) return Put(static_cast<float>(value.Number()));
        // Objects written in place get negative numbers, which cannot clash with those that
        // references use. With nextId_ at 7 the object is -7 and the next number is 8.
        if (shape.type && !shape.nullable) return WriteInstance(-nextId_++, value, shape.type());

        const auto [id, isNew] = Number(value, shape.kind);
        // The first mention of a text is the text itself; later equal ones refer to it. Records,
        // lists and bytes are referred to even the first time, and their content waits in the
        // queue.
        if (isNew && shape.kind == Kind::Text) {
            Put(RecordTag::String, id);
            return PutText(ToValidUtf8(value.Text()));
        }
        Put(RecordTag::MemberReference, id);
        if (isNew) referenced_.push_back({id, value, &shape});
    }

    void WriteReferenced(const Referenced& object) {
        const auto& [id, value, shape] = object;
        if (shape->kind == Kind::Record) return WriteInstance(id, value, shape->type());
        if (shape->kind == Kind::List) return WriteArray(id, value.Items(), *shape->element);
        Put(RecordTag::ArraySinglePrimitive, id, static_cast<int32_t>(value.Text().size()), PrimitiveTag::Byte);
        PutBytes(value.Text());
    }

    void WriteArray(int32_t id, const Values& items, const Shape& element) {
        constexpr int32_t rank = 1;
        // The fixed Class tag holds because MemberTagOf admits only lists of records or
        // enumerations.
        Put(RecordTag::BinaryArray, id, ArrayTag::Single, rank, static_cast<int32_t>(items.size()), MemberTag::Class);
        WriteClassReference(element.type());
        int32_t nulls = 0;
        for (const Value& item : items) {
            if (item.IsNil()) {
                ++nulls;
            } else {
                // The run of nulls gathered so far has to go out before the item, or the item
                // would land in the wrong place. A run at the end is written after the loop.
                WriteNulls(std::exchange(nulls, 0));
                WriteItem(item, element);
            }
        }
        WriteNulls(nulls);
    }

    // Takes the shortest record that fits: nothing for 0, one byte for 1, two bytes for 2 to 255,
    // and five from 256 on.
    void WriteNulls(int32_t count) {
        if (count > UINT8_MAX) return Put(RecordTag::NullMultiple, count);
        if (count > 1) return Put(RecordTag::NullMultiple256, static_cast<uint8_t>(count));
        if (count == 1) Put(RecordTag::Null);
    }

    const StreamClasses& classes_;
    Bytes out_;
    int32_t nextId_ = 1;
    // Numbers start at 1, so 0 matches no object and the first mention always counts as new.
    int32_t lastMentioned_ = 0;
    std::map<Identity, int32_t> ids_;
    std::map<std::string, int32_t> libraryIds_;
    // The number may be negative, when the first object of the class was written in place.
    std::map<const Type*, int32_t> firstOfClass_;
    std::deque<Referenced> referenced_;  // Kept to the end, so that no address is used twice.
};

}  // namespace
}  // namespace object_stream

Bytes WriteObjectStream(const Value& root, const StreamClasses& classes) {
    return object_stream::Writer(classes).Write(root);
}

}  // namespace vantro
