// One value of an MS-NRBF object graph: null, a primitive, a string, an object or an array.
#pragma once

#include "engine/serial/NrbfType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class NrbfObject;
class NrbfArray;

// Strings, objects and arrays are held by shared pointer on purpose: the stream shares
// them by reference, so two slots holding the same pointer are written once and
// referenced after, and a read graph shares exactly where the stream did.
class NrbfValue {
public:
    using Kind = NrbfValueKind;

    NrbfValue() = default;

    static NrbfValue Null() { return {}; }
    static NrbfValue Boolean(bool value);
    static NrbfValue Byte(std::uint8_t value);
    static NrbfValue SByte(std::int8_t value);
    static NrbfValue Int16(std::int16_t value);
    static NrbfValue UInt16(std::uint16_t value);
    static NrbfValue Int32(std::int32_t value);
    static NrbfValue UInt32(std::uint32_t value);
    static NrbfValue Int64(std::int64_t value);
    static NrbfValue UInt64(std::uint64_t value);
    static NrbfValue Single(float value);
    static NrbfValue Double(double value);
    // A UTF-16 code unit, as .NET's char.
    static NrbfValue Char(char16_t value);
    // .NET writes decimals as their invariant text, e.g. "-1.50".
    static NrbfValue Decimal(std::string text);
    // Ticks since 0001-01-01 in the low 62 bits, the kind in the top two, as on the wire.
    static NrbfValue DateTime(std::int64_t raw);
    static NrbfValue TimeSpan(std::int64_t ticks);
    // A new string object: equal texts from two calls are two objects.
    static NrbfValue String(std::string utf8);
    static NrbfValue String(std::shared_ptr<const std::string> shared);
    static NrbfValue Object(std::shared_ptr<NrbfObject> object);
    static NrbfValue Array(std::shared_ptr<NrbfArray> array);

    Kind kind() const;
    bool IsNull() const { return kind() == Kind::Null; }
    // Meaningful for primitives only.
    NrbfPrimitiveType primitiveType() const { return primitive_; }

    // Each gives a value only when this is a primitive of exactly that type.
    std::optional<bool> AsBoolean() const;
    std::optional<std::int32_t> AsInt32() const;
    std::optional<std::int64_t> AsInt64() const;
    std::optional<float> AsSingle() const;
    std::optional<double> AsDouble() const;
    std::optional<std::string> AsDecimalText() const;
    // Any signed integer primitive (SByte, Int16, Int32, Int64, TimeSpan, DateTime raw).
    std::optional<std::int64_t> AsSigned() const;
    // Any unsigned integer primitive (Byte, UInt16, UInt32, UInt64, Char).
    std::optional<std::uint64_t> AsUnsigned() const;

    // Null when this is not of that kind.
    const std::string* AsString() const;
    const NrbfObject* AsObject() const;
    const NrbfArray* AsArray() const;
    NrbfObject* AsObject();
    NrbfArray* AsArray();

    const std::shared_ptr<const std::string>& sharedString() const;
    const std::shared_ptr<NrbfObject>& sharedObject() const;
    const std::shared_ptr<NrbfArray>& sharedArray() const;

    // Identity of a string, object or array, for sharing; null otherwise.
    const void* identity() const;

private:
    using Storage = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double,
                                 std::string, std::shared_ptr<const std::string>,
                                 std::shared_ptr<NrbfObject>, std::shared_ptr<NrbfArray>>;

    NrbfValue(NrbfPrimitiveType primitive, Storage storage);

    NrbfPrimitiveType primitive_ = NrbfPrimitiveType::Boolean;
    Storage storage_;
};

}  // namespace engine
