// MS-NRBF writer: ids, record order and record choice follow .NET's BinaryFormatter.
#include "engine/serial/NrbfWriter.h"

#include "engine/serial/NrbfArray.h"
#include "engine/serial/NrbfObject.h"
#include "engine/serial/NrbfRecordType.h"

#include <bit>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

constexpr std::int32_t kHeaderId = -1;

class Session {
public:
    NrbfWriteResult Run(const NrbfValue& root);

private:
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
    void WriteTypeInfo(const NrbfType& type);
    void FlushNulls(std::int64_t& nulls);

    bool Lookup(const void* identity, std::int32_t& id);
    bool NextValueTypeId(std::int32_t& id);
    bool EnsureLibrary(const std::string& name);
    bool Fail(std::string message);

    void Byte(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }
    void Record(NrbfRecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    template <typename T>
    void Little(T value);
    void Text(const std::string& text);

    std::string out_;
    std::string error_;
    // BinaryFormatter draws object, library and value-type ids from one counter that steps on
    // every lookup except an immediate repeat of the previous object; copying that rule is
    // what makes the ids, and so the bytes, the same as its own.
    std::int32_t counter_ = 0;
    const void* previous_ = nullptr;
    std::int32_t previousId_ = 0;
    std::unordered_map<const void*, std::int32_t> ids_;
    std::deque<Pending> queue_;
    std::map<std::string, std::int32_t> libraries_;
    std::map<std::string, std::int32_t> classes_;
    int inlineDepth_ = 0;
};

std::string Signature(const NrbfObject& object) {
    std::string key = object.className() + '\0' + object.libraryName();
    for (const auto& member : object.members()) {
        key += '\0' + member.name + '\0' + member.type.Describe() + '\0' +
               std::to_string(static_cast<int>(member.type.kind()));
    }
    return key;
}

template <typename T>
void Session::Little(T value) {
    using Unsigned = std::make_unsigned_t<T>;
    auto bits = static_cast<Unsigned>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        Byte(static_cast<std::uint8_t>(bits & 0xFFu));
        bits = static_cast<Unsigned>(bits >> 8);
    }
}

std::string Session::Where::Describe() const {
    if (owner) {
        return "member " + *member + " of " + owner->className();
    }
    return "an element of an array of " + element->Describe();
}

void Session::Text(const std::string& text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        Fail("a string is longer than 2 GiB");
        return;
    }
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        Byte(static_cast<std::uint8_t>(length | 0x80u));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    out_ += text;
}

bool Session::Fail(std::string message) {
    if (error_.empty()) {
        error_ = std::move(message);
    }
    return false;
}

bool Session::Lookup(const void* identity, std::int32_t& id) {
    if (identity == previous_) {
        id = previousId_;
        return false;
    }
    if (counter_ == std::numeric_limits<std::int32_t>::max()) {
        return Fail("graph has too many objects for 32-bit ids");
    }
    ++counter_;
    const auto [it, isNew] = ids_.try_emplace(identity, counter_);
    previous_ = identity;
    previousId_ = it->second;
    id = it->second;
    return isNew;
}

bool Session::NextValueTypeId(std::int32_t& id) {
    if (counter_ == std::numeric_limits<std::int32_t>::max()) {
        return Fail("graph has too many objects for 32-bit ids");
    }
    id = -++counter_;
    return true;
}

bool Session::EnsureLibrary(const std::string& name) {
    if (libraries_.contains(name)) {
        return true;
    }
    if (counter_ == std::numeric_limits<std::int32_t>::max()) {
        return Fail("graph has too many objects for 32-bit ids");
    }
    const auto id = ++counter_;
    libraries_.emplace(name, id);
    Record(NrbfRecordType::BinaryLibrary);
    Little(id);
    Text(name);
    return true;
}

NrbfWriteResult Session::Run(const NrbfValue& root) {
    const auto* identity = root.identity();
    if (!identity) {
        return {{}, "the root must be an object, an array or a string"};
    }
    std::int32_t rootId = 0;
    Lookup(identity, rootId);
    Record(NrbfRecordType::SerializedStreamHeader);
    Little(rootId);
    Little(kHeaderId);
    Little(std::int32_t{1});
    Little(std::int32_t{0});
    queue_.push_back({root, rootId});
    while (!queue_.empty()) {
        auto next = std::move(queue_.front());
        queue_.pop_front();
        if (!WriteTopLevel(next.value, next.id)) {
            return {{}, error_};
        }
    }
    if (!error_.empty()) {
        return {{}, error_};
    }
    Record(NrbfRecordType::MessageEnd);
    return {std::move(out_), {}};
}

bool Session::WriteTopLevel(const NrbfValue& value, std::int32_t id) {
    if (const auto* text = value.AsString()) {
        Record(NrbfRecordType::BinaryObjectString);
        Little(id);
        Text(*text);
        return true;
    }
    if (const auto* object = value.AsObject()) {
        return WriteObject(*object, id);
    }
    return WriteArray(*value.AsArray(), id);
}

void Session::WriteTypeInfo(const NrbfType& type) {
    switch (type.kind()) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            Byte(static_cast<std::uint8_t>(type.primitive()));
            break;
        case NrbfBinaryType::SystemClass:
            Text(type.className());
            break;
        case NrbfBinaryType::Class:
            Text(type.className());
            Little(libraries_.at(type.libraryName()));
            break;
        default:
            break;
    }
}

bool Session::WriteObject(const NrbfObject& object, std::int32_t id) {
    const auto& members = object.members();
    if (members.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return Fail("class " + object.className() + " has too many members");
    }
    auto key = Signature(object);
    if (const auto known = classes_.find(key); known != classes_.end()) {
        Record(NrbfRecordType::ClassWithId);
        Little(id);
        Little(known->second);
    } else {
        const bool system = object.libraryName().empty();
        if (!system && !EnsureLibrary(object.libraryName())) {
            return false;
        }
        for (const auto& member : members) {
            if (member.type.kind() == NrbfBinaryType::Class && !EnsureLibrary(member.type.libraryName())) {
                return false;
            }
        }
        Record(system ? NrbfRecordType::SystemClassWithMembersAndTypes : NrbfRecordType::ClassWithMembersAndTypes);
        Little(id);
        Text(object.className());
        Little(static_cast<std::int32_t>(members.size()));
        for (const auto& member : members) {
            Text(member.name);
        }
        for (const auto& member : members) {
            Byte(static_cast<std::uint8_t>(member.type.kind()));
        }
        for (const auto& member : members) {
            WriteTypeInfo(member.type);
        }
        if (!system) {
            Little(libraries_.at(object.libraryName()));
        }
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
    if (!type.Admits(value)) {
        return Fail(where.Describe() + " does not hold a value of its declared type " + type.Describe());
    }
    if (type.kind() == NrbfBinaryType::Primitive) {
        return WritePrimitive(value);
    }
    std::int32_t id = 0;
    switch (value.kind()) {
        case NrbfValue::Kind::Null:
            Record(NrbfRecordType::ObjectNull);
            return true;
        case NrbfValue::Kind::Primitive:
            Record(NrbfRecordType::MemberPrimitiveTyped);
            Byte(static_cast<std::uint8_t>(value.primitiveType()));
            return WritePrimitive(value);
        case NrbfValue::Kind::String:
            if (Lookup(value.identity(), id)) {
                Record(NrbfRecordType::BinaryObjectString);
                Little(id);
                Text(*value.AsString());
            } else {
                Record(NrbfRecordType::MemberReference);
                Little(id);
            }
            return error_.empty();
        case NrbfValue::Kind::Object:
            if (value.AsObject()->valueType() && type.kind() != NrbfBinaryType::Object) {
                if (inlineDepth_ >= NrbfWriter::kMaxInlineDepth) {
                    return Fail(where.Describe() + ": value types nest deeper than " + std::to_string(NrbfWriter::kMaxInlineDepth));
                }
                if (!NextValueTypeId(id)) {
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
    if (Lookup(value.identity(), id)) {
        queue_.push_back({value, id});
    }
    Record(NrbfRecordType::MemberReference);
    Little(id);
    return error_.empty();
}

bool Session::WritePrimitive(const NrbfValue& value) {
    switch (value.primitiveType()) {
        case NrbfPrimitiveType::Boolean:
            Byte(*value.AsBoolean() ? 1 : 0);
            break;
        case NrbfPrimitiveType::Byte:
            Byte(static_cast<std::uint8_t>(*value.AsUnsigned()));
            break;
        case NrbfPrimitiveType::SByte:
            Little(static_cast<std::int8_t>(*value.AsSigned()));
            break;
        case NrbfPrimitiveType::Int16:
            Little(static_cast<std::int16_t>(*value.AsSigned()));
            break;
        case NrbfPrimitiveType::UInt16:
            Little(static_cast<std::uint16_t>(*value.AsUnsigned()));
            break;
        case NrbfPrimitiveType::Int32:
            Little(static_cast<std::int32_t>(*value.AsSigned()));
            break;
        case NrbfPrimitiveType::UInt32:
            Little(static_cast<std::uint32_t>(*value.AsUnsigned()));
            break;
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime:
            Little(*value.AsSigned());
            break;
        case NrbfPrimitiveType::UInt64:
            Little(*value.AsUnsigned());
            break;
        case NrbfPrimitiveType::Single:
            Little(std::bit_cast<std::uint32_t>(*value.AsSingle()));
            break;
        case NrbfPrimitiveType::Double:
            Little(std::bit_cast<std::uint64_t>(*value.AsDouble()));
            break;
        case NrbfPrimitiveType::Decimal:
            Text(*value.AsDecimalText());
            break;
        case NrbfPrimitiveType::Char: {
            // UTF-8 of one UTF-16 unit; a lone surrogate becomes U+FFFD, as .NET's encoder does.
            auto unit = static_cast<std::uint32_t>(*value.AsUnsigned());
            if (unit >= 0xD800 && unit <= 0xDFFF) {
                unit = 0xFFFD;
            }
            if (unit < 0x80) {
                Byte(static_cast<std::uint8_t>(unit));
            } else if (unit < 0x800) {
                Byte(static_cast<std::uint8_t>(0xC0 | (unit >> 6)));
                Byte(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
            } else {
                Byte(static_cast<std::uint8_t>(0xE0 | (unit >> 12)));
                Byte(static_cast<std::uint8_t>(0x80 | ((unit >> 6) & 0x3F)));
                Byte(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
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
    const bool single = array.shape() == NrbfArrayShape::Single && rank == 1;
    if (single && element.kind() == NrbfBinaryType::Primitive) {
        Record(NrbfRecordType::ArraySinglePrimitive);
        Little(id);
        Little(length);
        Byte(static_cast<std::uint8_t>(element.primitive()));
    } else if (single && element.kind() == NrbfBinaryType::String) {
        Record(NrbfRecordType::ArraySingleString);
        Little(id);
        Little(length);
    } else if (single && element.kind() == NrbfBinaryType::Object) {
        Record(NrbfRecordType::ArraySingleObject);
        Little(id);
        Little(length);
    } else {
        if (element.kind() == NrbfBinaryType::Class && !EnsureLibrary(element.libraryName())) {
            return false;
        }
        Record(NrbfRecordType::BinaryArray);
        Little(id);
        Byte(static_cast<std::uint8_t>(array.shape()));
        Little(static_cast<std::int32_t>(rank));
        if (lengths.empty()) {
            Little(length);
        }
        for (const auto each : lengths) {
            Little(each);
        }
        for (const auto bound : array.lowerBounds()) {
            Little(bound);
        }
        Byte(static_cast<std::uint8_t>(element.kind()));
        WriteTypeInfo(element);
    }
    return WriteElements(array);
}

void Session::FlushNulls(std::int64_t& nulls) {
    if (nulls == 1) {
        Record(NrbfRecordType::ObjectNull);
    } else if (nulls > 1 && nulls < 256) {
        Record(NrbfRecordType::ObjectNullMultiple256);
        Byte(static_cast<std::uint8_t>(nulls));
    } else if (nulls >= 256) {
        Record(NrbfRecordType::ObjectNullMultiple);
        Little(static_cast<std::int32_t>(nulls));
    }
    nulls = 0;
}

bool Session::WriteElements(const NrbfArray& array) {
    const auto& element = array.elementType();
    std::int64_t nulls = 0;
    for (const auto& value : array.elements()) {
        if (element.kind() != NrbfBinaryType::Primitive && value.IsNull()) {
            ++nulls;
            continue;
        }
        FlushNulls(nulls);
        if (!WriteSlot(element, value, {nullptr, nullptr, &element})) {
            return false;
        }
    }
    FlushNulls(nulls);
    return true;
}

}  // namespace

NrbfWriteResult NrbfWriter::Write(const NrbfValue& root) {
    return Session().Run(root);
}

}  // namespace engine
