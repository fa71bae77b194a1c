// The records of an MS-NRBF stream as bytes, with BinaryFormatter's ids: shared by the graph writer
// and by writers that stream their own records straight to bytes.
#pragma once

#include "engine/serial/NrbfArray.h"
#include "engine/serial/NrbfRecordType.h"
#include "engine/serial/NrbfType.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace engine {

class NrbfEncoder {
public:
    void Reserve(std::size_t bytes) { out_.reserve(bytes); }

    void Byte(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }
    void Record(NrbfRecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    template <typename T>
    void Little(T value) {
        char bytes[sizeof(T)];
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(bytes, &value, sizeof(T));
        } else {
            auto bits = static_cast<std::make_unsigned_t<T>>(value);
            for (auto& byte : bytes) {
                byte = static_cast<char>(bits & 0xFFu);
                bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
            }
        }
        out_.append(bytes, sizeof(T));
    }
    // Length-prefixed UTF-8, as names and strings are stored.
    void Text(std::string_view text);

    // Primitive values as members and array elements hold them.
    void Value(bool value) { Byte(value ? 1 : 0); }
    void Value(std::int32_t value) { Little(value); }
    void Value(std::int64_t value) { Little(value); }
    void Value(float value) { Little(std::bit_cast<std::uint32_t>(value)); }
    void Value(double value) { Little(std::bit_cast<std::uint64_t>(value)); }

    void Header(std::int32_t rootId);
    void MessageEnd() { Record(NrbfRecordType::MessageEnd); }
    void String(std::int32_t id, std::string_view text);
    void Reference(std::int32_t id);
    void Null() { Record(NrbfRecordType::ObjectNull); }
    // A run of null array slots in the records BinaryFormatter picks for its length; none for 0.
    void Nulls(std::int64_t count);
    void ClassWithId(std::int32_t id, std::int32_t metadataId);
    // The extra information some member kinds carry; the library of a Class must be written.
    void TypeInfo(const NrbfType& type);
    // Array records up to their elements. ArraySingleObject and ArraySingleString take no
    // element type; a BinaryArray has one length per dimension.
    void ArraySingle(NrbfRecordType record, std::int32_t id, std::int32_t length);
    void ArraySinglePrimitive(std::int32_t id, std::int32_t length, NrbfPrimitiveType element);
    bool BinaryArray(std::int32_t id, NrbfArrayShape shape, std::span<const std::int32_t> lengths,
                     std::span<const std::int32_t> lowerBounds, const NrbfType& element);

    // A class record with its member names and types, after the library records it needs.
    // Members is a range of elements with `name` and `type`; a system class has no library.
    template <class Members>
    bool ClassRecord(std::int32_t id, std::string_view className, std::string_view library, const Members& members);

    // BinaryFormatter draws object, library and value-type ids from one counter that steps on
    // every lookup except an immediate repeat of the previous object; copying that rule is
    // what makes the ids, and so the bytes, the same as its own.
    // Looks up an object that may come again; true when it is new.
    bool Lookup(const void* identity, std::int32_t& id);
    // An id for an object that is never looked up again, as Lookup would give it.
    bool Next(std::int32_t& id);
    // Value types are written inline under negative ids.
    bool NextValueType(std::int32_t& id);
    // Writes the library's record the first time it is needed.
    bool Library(std::string_view name);
    std::int32_t LibraryId(std::string_view name) const { return libraries_.find(name)->second; }

    // Keeps the first failure; always false, for returning.
    bool Fail(std::string message);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    std::string TakeBytes() { return std::move(out_); }

private:
    bool Step();

    std::string out_;
    std::string error_;
    std::int32_t counter_ = 0;
    const void* previous_ = nullptr;
    std::int32_t previousId_ = 0;
    std::unordered_map<const void*, std::int32_t> ids_;
    std::map<std::string, std::int32_t, std::less<>> libraries_;
};

template <class Members>
bool NrbfEncoder::ClassRecord(std::int32_t id, std::string_view className, std::string_view library,
                              const Members& members) {
    const bool system = library.empty();
    if (!system && !Library(library)) {
        return false;
    }
    std::size_t count = 0;
    for (const auto& member : members) {
        if (member.type.kind() == NrbfBinaryType::Class && !Library(member.type.libraryName())) {
            return false;
        }
        ++count;
    }
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return Fail("class " + std::string(className) + " has too many members");
    }
    Record(system ? NrbfRecordType::SystemClassWithMembersAndTypes : NrbfRecordType::ClassWithMembersAndTypes);
    Little(id);
    Text(className);
    Little(static_cast<std::int32_t>(count));
    for (const auto& member : members) {
        Text(member.name);
    }
    for (const auto& member : members) {
        Byte(static_cast<std::uint8_t>(member.type.kind()));
    }
    for (const auto& member : members) {
        TypeInfo(member.type);
    }
    if (!system) {
        Little(LibraryId(library));
    }
    return ok();
}

}  // namespace engine
