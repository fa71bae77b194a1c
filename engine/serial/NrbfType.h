// Declared types of MS-NRBF members and array elements, as the stream records them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class NrbfValue;

// What a value of a graph is; NrbfValue::Kind.
enum class NrbfValueKind { Null, Primitive, String, Object, Array };

// Wire values of PrimitiveTypeEnumeration; 4 is unused on the wire.
enum class NrbfPrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// Wire values of BinaryTypeEnumeration.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The library that holds the system types (List`1, System.Int32, ...).
inline constexpr std::string_view kNrbfSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

class NrbfType {
public:
    static NrbfType Primitive(NrbfPrimitiveType primitive);
    static NrbfType String();
    static NrbfType Object();
    static NrbfType SystemClass(std::string className);
    static NrbfType Class(std::string className, std::string libraryName);
    static NrbfType ObjectArray();
    static NrbfType StringArray();
    static NrbfType PrimitiveArray(NrbfPrimitiveType primitive);

    NrbfBinaryType kind() const { return kind_; }
    // Meaningful for Primitive and PrimitiveArray only.
    NrbfPrimitiveType primitive() const { return primitive_; }
    // Meaningful for SystemClass and Class only.
    const std::string& className() const { return className_; }
    // Meaningful for Class only.
    const std::string& libraryName() const { return libraryName_; }

    // Whether a slot of this type may hold the value; the writer refuses what this refuses
    // and the reader refuses streams that would make it false.
    bool Admits(const NrbfValue& value) const;
    // The same for a value known by its kind and, for primitives, its type.
    bool Admits(NrbfValueKind kind, NrbfPrimitiveType primitive) const;
    std::string Describe() const;

    bool operator==(const NrbfType&) const = default;

    // Wire enumerations checked against the values the format defines.
    static std::optional<NrbfPrimitiveType> PrimitiveFromWire(std::uint8_t wire);
    static std::optional<NrbfBinaryType> BinaryFromWire(std::uint8_t wire);
    // Bytes of a fixed-size primitive; the smallest encoding for Char (UTF-8) and Decimal (text).
    static std::size_t MinimumSize(NrbfPrimitiveType primitive);
    // The .NET name, as in "System.Int32".
    static std::string_view SystemName(NrbfPrimitiveType primitive);

private:
    NrbfType(NrbfBinaryType kind, NrbfPrimitiveType primitive, std::string className, std::string libraryName);

    NrbfBinaryType kind_;
    NrbfPrimitiveType primitive_;
    std::string className_;
    std::string libraryName_;
};

}  // namespace engine
