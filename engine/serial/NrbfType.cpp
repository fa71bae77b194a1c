// Declared types of MS-NRBF members and their wire enumerations.
#include "engine/serial/NrbfType.h"

#include "engine/serial/NrbfValue.h"

#include <utility>

namespace engine {

// Turns declared types into values that can be compared, checked and named, and converts raw wire
// bytes to enumerators. The named factories pass through this private constructor, which stores
// its arguments unchecked, so each factory must pair a kind with the fields that kind uses. Admits
// then decides by kind alone whether a slot takes a value, and NrbfWriter asks it before writing a
// slot. Describe supplies the readable name for error messages and for the writer's class
// signatures. The static helpers at the end hold no state.
NrbfType::NrbfType(NrbfBinaryType kind, NrbfPrimitiveType primitive, std::string className, std::string libraryName)
    : kind_(kind), primitive_(primitive), className_(std::move(className)), libraryName_(std::move(libraryName)) {}

NrbfType NrbfType::Primitive(NrbfPrimitiveType primitive) { return {NrbfBinaryType::Primitive, primitive, {}, {}}; }
// Boolean is filler here and in the other kinds without a primitive. The defaulted operator==
// compares all four fields, so the filler must stay the same everywhere or equal types would
// compare unequal.
NrbfType NrbfType::String() { return {NrbfBinaryType::String, NrbfPrimitiveType::Boolean, {}, {}}; }
NrbfType NrbfType::Object() { return {NrbfBinaryType::Object, NrbfPrimitiveType::Boolean, {}, {}}; }
NrbfType NrbfType::SystemClass(std::string className) {
    return {NrbfBinaryType::SystemClass, NrbfPrimitiveType::Boolean, std::move(className), {}};
}
NrbfType NrbfType::Class(std::string className, std::string libraryName) {
    return {NrbfBinaryType::Class, NrbfPrimitiveType::Boolean, std::move(className), std::move(libraryName)};
}
NrbfType NrbfType::ObjectArray() { return {NrbfBinaryType::ObjectArray, NrbfPrimitiveType::Boolean, {}, {}}; }
NrbfType NrbfType::StringArray() { return {NrbfBinaryType::StringArray, NrbfPrimitiveType::Boolean, {}, {}}; }
NrbfType NrbfType::PrimitiveArray(NrbfPrimitiveType primitive) {
    return {NrbfBinaryType::PrimitiveArray, primitive, {}, {}};
}

bool NrbfType::Admits(const NrbfValue& value) const { return Admits(value.kind(), value.primitiveType()); }

// The kind must be tested along with the primitive type, because nulls, strings, objects and
// arrays all carry Boolean as filler. A null offered to a Boolean slot matches on primitive but
// fails on kind, so it is refused.
bool NrbfType::Admits(NrbfValueKind kind, NrbfPrimitiveType primitive) const {
    switch (kind_) {
        case NrbfBinaryType::Primitive:
            return kind == NrbfValue::Kind::Primitive && primitive == primitive_;
        case NrbfBinaryType::String:
            return kind == NrbfValue::Kind::Null || kind == NrbfValue::Kind::String;
        case NrbfBinaryType::Object:
            return true;
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class:
            // Only the kind of value is tested. The class name of the object is not compared with
            // className_, so an object of a different class passes.
            return kind == NrbfValue::Kind::Null || kind == NrbfValue::Kind::Object || kind == NrbfValue::Kind::Array;
        case NrbfBinaryType::ObjectArray:
        case NrbfBinaryType::StringArray:
        case NrbfBinaryType::PrimitiveArray:
            // The element type of the array is not looked at either, so an Int32 array passes for
            // a StringArray slot.
            return kind == NrbfValue::Kind::Null || kind == NrbfValue::Kind::Array;
    }
    return false;
}

// The result also goes into the writer's class signatures, so it must keep telling different types
// apart within one kind. Across kinds it may coincide: SystemClass("System.String") and String()
// give the same text.
std::string NrbfType::Describe() const {
    switch (kind_) {
        case NrbfBinaryType::Primitive: return std::string(SystemName(primitive_));
        case NrbfBinaryType::String: return "System.String";
        case NrbfBinaryType::Object: return "System.Object";
        case NrbfBinaryType::SystemClass: return className_;
        case NrbfBinaryType::Class: return className_ + " (" + libraryName_ + ")";
        case NrbfBinaryType::ObjectArray: return "System.Object[]";
        case NrbfBinaryType::StringArray: return "System.String[]";
        case NrbfBinaryType::PrimitiveArray: return std::string(SystemName(primitive_)) + "[]";
    }
    return "?";
}

std::optional<NrbfPrimitiveType> NrbfType::PrimitiveFromWire(std::uint8_t wire) {
    // The cast below is valid only for bytes that have an enumerator: 3 gives Char, 5 gives
    // Decimal, while 0, 4 and 17 give nothing.
    if (wire < 1 || wire > 16 || wire == 4) {
        return std::nullopt;
    }
    return static_cast<NrbfPrimitiveType>(wire);
}

std::optional<NrbfBinaryType> NrbfType::BinaryFromWire(std::uint8_t wire) {
    // The enumerators run from 0 to 7 without a gap and the byte is unsigned, so an upper bound is
    // enough.
    if (wire > 7) {
        return std::nullopt;
    }
    return static_cast<NrbfBinaryType>(wire);
}

// This is a lower bound for Char and Decimal, not their size: a Char takes up to three bytes in
// UTF-8. For the rest it is exact, so 10 Int32 values take 40 bytes.
std::size_t NrbfType::MinimumSize(NrbfPrimitiveType primitive) {
    switch (primitive) {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte:
        case NrbfPrimitiveType::Char:
        case NrbfPrimitiveType::Decimal:
            return 1;
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16:
            return 2;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single:
            return 4;
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime:
            return 8;
    }
    return 1;
}

// The views point at string literals and so stay valid for the whole run; Describe copies them
// into a string before adding "[]".
std::string_view NrbfType::SystemName(NrbfPrimitiveType primitive) {
    switch (primitive) {
        case NrbfPrimitiveType::Boolean: return "System.Boolean";
        case NrbfPrimitiveType::Byte: return "System.Byte";
        case NrbfPrimitiveType::Char: return "System.Char";
        case NrbfPrimitiveType::Decimal: return "System.Decimal";
        case NrbfPrimitiveType::Double: return "System.Double";
        case NrbfPrimitiveType::Int16: return "System.Int16";
        case NrbfPrimitiveType::Int32: return "System.Int32";
        case NrbfPrimitiveType::Int64: return "System.Int64";
        case NrbfPrimitiveType::SByte: return "System.SByte";
        case NrbfPrimitiveType::Single: return "System.Single";
        case NrbfPrimitiveType::TimeSpan: return "System.TimeSpan";
        case NrbfPrimitiveType::DateTime: return "System.DateTime";
        case NrbfPrimitiveType::UInt16: return "System.UInt16";
        case NrbfPrimitiveType::UInt32: return "System.UInt32";
        case NrbfPrimitiveType::UInt64: return "System.UInt64";
    }
    return "?";
}

}  // namespace engine
