// MS-NRBF writer: ids, record order and record choice follow .NET's BinaryFormatter.
#include "engine/serial/NrbfWriter.h"

#include "engine/serial/NrbfArray.h"
#include "engine/serial/NrbfEncoder.h"
#include "engine/serial/NrbfObject.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <span>
#include <utility>

namespace engine {

namespace {

// Writes one graph, breadth first, through a single encoder. Run gives the root its id, writes the
// header and drains a queue; each entry becomes a top-level record whose members or elements go
// through WriteSlot. WriteSlot writes primitives, strings and most value types in place, but for
// other objects and arrays it writes a reference and queues them on first sight. Ids, known
// classes and the queue build up during the run, so a session serves one write. A failure returns
// false up to Run, which drops the bytes and reports the encoder's error.
class Session {
public:
    NrbfWriteResult Run(const NrbfValue& root);

private:
    // The id was assigned when the value was first met, and references to it may already be in the
    // output, so the record must be written under exactly this id. The copied value shares
    // ownership of its object.
    struct Pending {
        NrbfValue value;
        std::int32_t id;
    };

    bool WriteTopLevel(const NrbfValue& value, std::int32_t id);
    bool WriteObject(const NrbfObject& object, std::int32_t id);
    bool WriteArray(const NrbfArray& array, std::int32_t id);
    bool WriteElements(const NrbfArray& array);
    // Names a slot in a message; built only when something fails.
    struct Where {
        const NrbfObject* owner;
        const std::string* member;
        const NrbfType* element;
        std::string Describe() const;
    };

    bool WriteSlot(const NrbfType& type, const NrbfValue& value, const Where& where);
    bool WritePrimitive(const NrbfValue& value);
    bool Fail(std::string message) { return out_.Fail(std::move(message)); }

    NrbfEncoder out_;
    std::deque<Pending> queue_;
    // Maps a class signature to the id of the first object written with it, which later objects of
    // the same layout name instead of repeating their member list.
    std::map<std::string, std::int32_t> classes_;
    // Counts value types being written inside one another. Only they recurse; everything else goes
    // through the queue, so long chains of objects don't deepen the stack.
    int inlineDepth_ = 0;
};

// Two objects share class metadata only if names, library, member order and member types all
// agree. The NUL separators keep "ab" + "c" apart from "a" + "bc". The kind number is added
// because a system class named "System.String" and the string type describe themselves alike.
std::string Signature(const NrbfObject& object) {
    std::string key = object.className() + '\0' + object.libraryName();
    for (const auto& member : object.members()) {
        key += '\0' + member.name + '\0' + member.type.Describe() + '\0' +
               std::to_string(static_cast<int>(member.type.kind()));
    }
    return key;
}

std::string Session::Where::Describe() const {
    if (owner) {
        return "member " + *member + " of " + owner->className();
    }
    return "an element of an array of " + element->Describe();
}

NrbfWriteResult Session::Run(const NrbfValue& root) {
    const auto* identity = root.identity();
    // Null and primitive values have no identity, so they cannot be a root.
    if (!identity) {
        return {{}, "the root must be an object, an array or a string"};
    }
    std::int32_t rootId = 0;
    // The header names the root's id, so the id must be taken first. Registering the root also
    // means a member pointing back to it becomes a plain reference.
    out_.Lookup(identity, rootId);
    out_.Header(rootId);
    queue_.push_back({root, rootId});
    // First in, first out sets the record order: if A holds B and C, and B holds D, the records
    // come out as A, B, C, D. The entry is moved out and popped before writing, since writing may
    // add more.
    while (!queue_.empty()) {
        auto next = std::move(queue_.front());
        queue_.pop_front();
        if (!WriteTopLevel(next.value, next.id)) {
            return {{}, out_.error()};
        }
    }
    // WritePrimitive and WriteElements ignore what some encoder calls did, so an error from the
    // last record may surface only here.
    if (!out_.ok()) {
        return {{}, out_.error()};
    }
    out_.MessageEnd();
    return {out_.TakeBytes(), {}};
}

// A string gets here only as the root, because WriteSlot writes strings in place. The final
// dereference relies on the queue holding nothing but strings, objects and arrays.
bool Session::WriteTopLevel(const NrbfValue& value, std::int32_t id) {
    if (const auto* text = value.AsString()) {
        out_.String(id, *text);
        return out_.ok();
    }
    if (const auto* object = value.AsObject()) {
        return WriteObject(*object, id);
    }
    return WriteArray(*value.AsArray(), id);
}

bool Session::WriteObject(const NrbfObject& object, std::int32_t id) {
    const auto& members = object.members();
    auto key = Signature(object);
    if (const auto known = classes_.find(key); known != classes_.end()) {
        out_.ClassWithId(id, known->second);
    } else {
        if (!out_.ClassRecord(id, object.className(), object.libraryName(), members)) {
            return false;
        }
        // Registered before the members are written, so a value type of the same class nested
        // inside already finds it. If the first such object has id 1, a later one with id 5 is
        // written as ClassWithId(5, 1).
        classes_.emplace(std::move(key), id);
    }
    for (const auto& member : members) {
        if (!WriteSlot(member.type, member.value, {&object, &member.name, nullptr})) {
            return false;
        }
    }
    return true;
}

bool Session::WriteSlot(const NrbfType& type, const NrbfValue& value, const Where& where) {
    // This must come first: it ensures that a Primitive slot holds a primitive of its declared
    // type, which WritePrimitive relies on when it dereferences the accessors.
    if (!type.Admits(value)) {
        return Fail(where.Describe() + " does not hold a value of its declared type " + type.Describe());
    }
    // The class or array record has already declared the type, so only the raw value follows.
    if (type.kind() == NrbfBinaryType::Primitive) {
        return WritePrimitive(value);
    }
    std::int32_t id = 0;
    switch (value.kind()) {
        case NrbfValue::Kind::Null:
            out_.Null();
            return true;
        // Only an Object slot admits a primitive here, and it declares no primitive type, so the
        // type byte goes in front of the value.
        case NrbfValue::Kind::Primitive:
            out_.Record(NrbfRecordType::MemberPrimitiveTyped);
            out_.Byte(static_cast<std::uint8_t>(value.primitiveType()));
            return WritePrimitive(value);
        case NrbfValue::Kind::String:
            if (out_.Lookup(value.identity(), id)) {
                out_.String(id, *value.AsString());
            } else {
                out_.Reference(id);
            }
            return out_.ok();
        case NrbfValue::Kind::Object:
            // A value type goes inline unless the slot is declared Object, in which case it is
            // referenced and queued like any other object. Inline writing skips Lookup, so one
            // object held by two such slots is written twice.
            if (value.AsObject()->valueType() && type.kind() != NrbfBinaryType::Object) {
                // Allows 64 nested levels and refuses the next. It also ends the recursion when a
                // value type contains itself.
                if (inlineDepth_ >= NrbfWriter::kMaxInlineDepth) {
                    return Fail(where.Describe() + ": value types nest deeper than " + std::to_string(NrbfWriter::kMaxInlineDepth));
                }
                if (!out_.NextValueType(id)) {
                    return false;
                }
                ++inlineDepth_;
                const bool written = WriteObject(*value.AsObject(), id);
                --inlineDepth_;
                return written;
            }
            break;
        case NrbfValue::Kind::Array:
            break;
    }
    // Only the first sight queues the value, so shared objects are written once and cycles end;
    // the reference is written either way.
    if (out_.Lookup(value.identity(), id)) {
        queue_.push_back({value, id});
    }
    out_.Reference(id);
    return out_.ok();
}

// Narrows the stored 64-bit integer back to the width of its type; the factories widened it from
// that width, so nothing is lost.
bool Session::WritePrimitive(const NrbfValue& value) {
    switch (value.primitiveType()) {
        case NrbfPrimitiveType::Boolean:
            out_.Value(*value.AsBoolean());
            break;
        case NrbfPrimitiveType::Byte:
            out_.Byte(static_cast<std::uint8_t>(*value.AsUnsigned()));
            break;
        case NrbfPrimitiveType::SByte:
            out_.Little(static_cast<std::int8_t>(*value.AsSigned()));
            break;
        case NrbfPrimitiveType::Int16:
            out_.Little(static_cast<std::int16_t>(*value.AsSigned()));
            break;
        case NrbfPrimitiveType::UInt16:
            out_.Little(static_cast<std::uint16_t>(*value.AsUnsigned()));
            break;
        case NrbfPrimitiveType::Int32:
            out_.Value(static_cast<std::int32_t>(*value.AsSigned()));
            break;
        case NrbfPrimitiveType::UInt32:
            out_.Little(static_cast<std::uint32_t>(*value.AsUnsigned()));
            break;
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime:
            out_.Value(*value.AsSigned());
            break;
        case NrbfPrimitiveType::UInt64:
            out_.Little(*value.AsUnsigned());
            break;
        case NrbfPrimitiveType::Single:
            out_.Value(*value.AsSingle());
            break;
        case NrbfPrimitiveType::Double:
            out_.Value(*value.AsDouble());
            break;
        case NrbfPrimitiveType::Decimal:
            out_.Text(*value.AsDecimalText());
            break;
        case NrbfPrimitiveType::Char: {
            // UTF-8 of one UTF-16 unit; a lone surrogate becomes U+FFFD, as .NET's encoder does.
            auto unit = static_cast<std::uint32_t>(*value.AsUnsigned());
            if (unit >= 0xD800 && unit <= 0xDFFF) {
                unit = 0xFFFD;
            }
            if (unit < 0x80) {
                out_.Byte(static_cast<std::uint8_t>(unit));
            } else if (unit < 0x800) {
                // Two-byte form: 0xE9 becomes C3 A9.
                out_.Byte(static_cast<std::uint8_t>(0xC0 | (unit >> 6)));
                out_.Byte(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
            } else {
                // Three-byte form: 0x20AC becomes E2 82 AC. One UTF-16 unit is at most 0xFFFF, so
                // no longer form is needed.
                out_.Byte(static_cast<std::uint8_t>(0xE0 | (unit >> 12)));
                out_.Byte(static_cast<std::uint8_t>(0x80 | ((unit >> 6) & 0x3F)));
                out_.Byte(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
            }
            break;
        }
    }
    return true;
}

bool Session::WriteArray(const NrbfArray& array, std::int32_t id) {
    const auto& lengths = array.lengths();
    const auto& elements = array.elements();
    const auto rank = lengths.empty() ? std::size_t{1} : lengths.size();
    // Without lengths the array has one dimension as long as its elements. Otherwise the product
    // must equal the element count: lengths {2, 3} go 1, 2, 6 and need six elements.
    std::uint64_t count = lengths.empty() ? elements.size() : 1;
    for (const auto length : lengths) {
        if (length < 0) {
            return Fail("array has a negative length");
        }
        count *= static_cast<std::uint64_t>(length);
        if (count > elements.size()) {
            break;
        }
    }
    if (count != elements.size() || elements.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return Fail("array lengths do not match its element count");
    }
    if (rank > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) ||
        array.lowerBounds().size() != (NrbfArray::HasLowerBounds(array.shape()) ? rank : 0)) {
        return Fail("array lower bounds do not match its shape");
    }
    const auto& element = array.elementType();
    const auto length = static_cast<std::int32_t>(elements.size());
    // The short records carry neither shape nor lower bounds, so they suit only plain
    // one-dimensional arrays of primitives, strings or objects. Everything else needs the full
    // record with its element type.
    const bool single = array.shape() == NrbfArrayShape::Single && rank == 1;
    if (single && element.kind() == NrbfBinaryType::Primitive) {
        out_.ArraySinglePrimitive(id, length, element.primitive());
    } else if (single && element.kind() == NrbfBinaryType::String) {
        out_.ArraySingle(NrbfRecordType::ArraySingleString, id, length);
    } else if (single && element.kind() == NrbfBinaryType::Object) {
        out_.ArraySingle(NrbfRecordType::ArraySingleObject, id, length);
    } else {
        const std::span<const std::int32_t> dimensions = lengths.empty() ? std::span(&length, 1) : std::span(lengths);
        if (!out_.BinaryArray(id, array.shape(), dimensions, array.lowerBounds(), element)) {
            return false;
        }
    }
    return WriteElements(array);
}

// Gathers runs of nulls into one call instead of one record each: null, null, A gives Nulls(2) and
// then A. A null among primitive elements is not counted; it goes to WriteSlot, which refuses it.
bool Session::WriteElements(const NrbfArray& array) {
    const auto& element = array.elementType();
    std::int64_t nulls = 0;
    for (const auto& value : array.elements()) {
        if (element.kind() != NrbfBinaryType::Primitive && value.IsNull()) {
            ++nulls;
            continue;
        }
        out_.Nulls(std::exchange(nulls, 0));
        if (!WriteSlot(element, value, {nullptr, nullptr, &element})) {
            return false;
        }
    }
    // Flushes a run that reaches the end of the array, which no later element would trigger.
    out_.Nulls(nulls);
    return true;
}

}  // namespace

NrbfWriteResult NrbfWriter::Write(const NrbfValue& root) {
    return Session().Run(root);
}

}  // namespace engine
