// Construction and typed access of MS-NRBF values.
#include "engine/serial/NrbfValue.h"

#include <utility>

namespace engine {

namespace {

// Holds a value as a type tag plus one alternative of a variant, and hands it back only through
// accessors that match. The factories widen integers to 64 bits, so the tag is what remembers the
// original width, while kind() is worked out from the variant's index. Typed accessors give an
// empty optional or a null pointer on a mismatch instead of throwing. Strings, objects and arrays
// sit behind shared pointers, so copies of a value share them and identity() stays equal across
// copies.
template <typename T, typename Storage>
std::optional<T> Held(const Storage& storage) {
    if (const auto* held = std::get_if<T>(&storage)) {
        return *held;
    }
    return std::nullopt;
}

// The list must match the factories that store std::int64_t. AsSigned calls std::get on the
// strength of it, which throws std::bad_variant_access if a listed type keeps its value in another
// alternative.
bool IsSigned(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::SByte:
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Nothing checks that the tag and the stored alternative agree; each factory has to get the pair
// right.
NrbfValue::NrbfValue(NrbfPrimitiveType primitive, Storage storage) : primitive_(primitive), storage_(std::move(storage)) {}

NrbfValue NrbfValue::Boolean(bool value) { return {NrbfPrimitiveType::Boolean, value}; }
// The explicit widening picks the alternative. A bare std::uint8_t would fit both the signed and
// the unsigned 64-bit one, and the choice would be ambiguous.
NrbfValue NrbfValue::Byte(std::uint8_t value) { return {NrbfPrimitiveType::Byte, std::uint64_t{value}}; }
NrbfValue NrbfValue::SByte(std::int8_t value) { return {NrbfPrimitiveType::SByte, std::int64_t{value}}; }
NrbfValue NrbfValue::Int16(std::int16_t value) { return {NrbfPrimitiveType::Int16, std::int64_t{value}}; }
NrbfValue NrbfValue::UInt16(std::uint16_t value) { return {NrbfPrimitiveType::UInt16, std::uint64_t{value}}; }
NrbfValue NrbfValue::Int32(std::int32_t value) { return {NrbfPrimitiveType::Int32, std::int64_t{value}}; }
NrbfValue NrbfValue::UInt32(std::uint32_t value) { return {NrbfPrimitiveType::UInt32, std::uint64_t{value}}; }
NrbfValue NrbfValue::Int64(std::int64_t value) { return {NrbfPrimitiveType::Int64, value}; }
NrbfValue NrbfValue::UInt64(std::uint64_t value) { return {NrbfPrimitiveType::UInt64, value}; }
NrbfValue NrbfValue::Single(float value) { return {NrbfPrimitiveType::Single, value}; }
NrbfValue NrbfValue::Double(double value) { return {NrbfPrimitiveType::Double, value}; }
// Stored as an unsigned integer, so AsUnsigned returns the code unit: u'A' reads back as 65.
NrbfValue NrbfValue::Char(char16_t value) { return {NrbfPrimitiveType::Char, std::uint64_t{value}}; }
NrbfValue NrbfValue::Decimal(std::string text) { return {NrbfPrimitiveType::Decimal, std::move(text)}; }
NrbfValue NrbfValue::DateTime(std::int64_t raw) { return {NrbfPrimitiveType::DateTime, raw}; }
NrbfValue NrbfValue::TimeSpan(std::int64_t ticks) { return {NrbfPrimitiveType::TimeSpan, ticks}; }

// Each call allocates, so equal texts get different identities and are not shared in the stream.
// To share one, pass the same pointer to the other overload.
NrbfValue NrbfValue::String(std::string utf8) {
    return String(std::make_shared<const std::string>(std::move(utf8)));
}

NrbfValue NrbfValue::String(std::shared_ptr<const std::string> shared) {
    // An empty pointer becomes a null value, here and in Object and Array. Otherwise kind() would
    // report a string while AsString returned null, and the writer dereferences that pointer after
    // looking at the kind.
    if (!shared) {
        return {};
    }
    return {NrbfPrimitiveType::Boolean, std::move(shared)};
}

NrbfValue NrbfValue::Object(std::shared_ptr<NrbfObject> object) {
    if (!object) {
        return {};
    }
    return {NrbfPrimitiveType::Boolean, std::move(object)};
}

NrbfValue NrbfValue::Array(std::shared_ptr<NrbfArray> array) {
    if (!array) {
        return {};
    }
    return {NrbfPrimitiveType::Boolean, std::move(array)};
}

// The numbers are positions in Storage, so reordering or inserting alternatives there means
// changing them. Index 6, the plain std::string, is decimal text and counts as a primitive; index
// 7 is the shared string.
NrbfValue::Kind NrbfValue::kind() const {
    switch (storage_.index()) {
        case 0: return Kind::Null;
        case 7: return Kind::String;
        case 8: return Kind::Object;
        case 9: return Kind::Array;
        default: return Kind::Primitive;
    }
}

std::optional<bool> NrbfValue::AsBoolean() const { return Held<bool>(storage_); }

std::optional<std::int32_t> NrbfValue::AsInt32() const {
    // The tag has to be tested because six primitive types share std::int64_t. Int32(5) gives 5
    // here and from AsSigned, but nothing from AsInt64.
    if (kind() != Kind::Primitive || primitive_ != NrbfPrimitiveType::Int32) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(std::get<std::int64_t>(storage_));
}

std::optional<std::int64_t> NrbfValue::AsInt64() const {
    if (kind() != Kind::Primitive || primitive_ != NrbfPrimitiveType::Int64) {
        return std::nullopt;
    }
    return std::get<std::int64_t>(storage_);
}

std::optional<float> NrbfValue::AsSingle() const { return Held<float>(storage_); }
std::optional<double> NrbfValue::AsDouble() const { return Held<double>(storage_); }
// Only Decimal stores a plain std::string, so a String value gives nothing here.
std::optional<std::string> NrbfValue::AsDecimalText() const { return Held<std::string>(storage_); }

std::optional<std::int64_t> NrbfValue::AsSigned() const {
    if (kind() != Kind::Primitive || !IsSigned(primitive_)) {
        return std::nullopt;
    }
    return std::get<std::int64_t>(storage_);
}

std::optional<std::uint64_t> NrbfValue::AsUnsigned() const { return Held<std::uint64_t>(storage_); }

const std::string* NrbfValue::AsString() const {
    const auto* held = std::get_if<std::shared_ptr<const std::string>>(&storage_);
    return held ? held->get() : nullptr;
}

const NrbfObject* NrbfValue::AsObject() const {
    const auto* held = std::get_if<std::shared_ptr<NrbfObject>>(&storage_);
    return held ? held->get() : nullptr;
}

const NrbfArray* NrbfValue::AsArray() const {
    const auto* held = std::get_if<std::shared_ptr<NrbfArray>>(&storage_);
    return held ? held->get() : nullptr;
}

// The pointer is borrowed, and changes made through it show in every value that shares the object.
NrbfObject* NrbfValue::AsObject() {
    auto* held = std::get_if<std::shared_ptr<NrbfObject>>(&storage_);
    return held ? held->get() : nullptr;
}

NrbfArray* NrbfValue::AsArray() {
    auto* held = std::get_if<std::shared_ptr<NrbfArray>>(&storage_);
    return held ? held->get() : nullptr;
}

const std::shared_ptr<const std::string>& NrbfValue::sharedString() const {
    // A static empty pointer gives the mismatch case something to return by reference. On a match
    // the reference is to this value's own storage, so it ends when the value is reassigned or
    // destroyed.
    static const std::shared_ptr<const std::string> none;
    const auto* held = std::get_if<std::shared_ptr<const std::string>>(&storage_);
    return held ? *held : none;
}

const std::shared_ptr<NrbfObject>& NrbfValue::sharedObject() const {
    static const std::shared_ptr<NrbfObject> none;
    const auto* held = std::get_if<std::shared_ptr<NrbfObject>>(&storage_);
    return held ? *held : none;
}

const std::shared_ptr<NrbfArray>& NrbfValue::sharedArray() const {
    static const std::shared_ptr<NrbfArray> none;
    const auto* held = std::get_if<std::shared_ptr<NrbfArray>>(&storage_);
    return held ? *held : none;
}

// The address is that of the pointee, so it tells objects apart only while they are alive. At most
// one of the three lookups can succeed.
const void* NrbfValue::identity() const {
    if (const auto* s = AsString()) {
        return s;
    }
    if (const auto* o = AsObject()) {
        return o;
    }
    if (const auto* a = AsArray()) {
        return a;
    }
    return nullptr;
}

}  // namespace engine
