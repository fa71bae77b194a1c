// An object of an MS-NRBF graph: a class name, its library and its members in stream order.
#pragma once

#include "engine/serial/NrbfType.h"
#include "engine/serial/NrbfValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct NrbfMember {
    // As the stream names it: a base class's private field is "Base+field".
    std::string name;
    NrbfType type;
    NrbfValue value;
};

class NrbfObject {
public:
    // An empty library name marks a system class (no library record of its own).
    NrbfObject(std::string className, std::string libraryName);

    // The one member of a .NET enum value.
    static constexpr std::string_view kEnumValue = "value__";
    // A .NET enum value: a value type with the one Int32 member kEnumValue.
    static std::shared_ptr<NrbfObject> Enum(std::string className, std::string libraryName, std::int32_t value);

    const std::string& className() const { return className_; }
    const std::string& libraryName() const { return libraryName_; }

    // Value types (structs, enums) are written inline where they are used, never shared.
    bool valueType() const { return valueType_; }
    void SetValueType(bool valueType) { valueType_ = valueType; }

    NrbfObject& Add(std::string name, NrbfType type, NrbfValue value);
    const std::vector<NrbfMember>& members() const { return members_; }
    std::vector<NrbfMember>& members() { return members_; }
    // The first member of that name; null when absent.
    const NrbfValue* Find(std::string_view name) const;
    NrbfValue* Find(std::string_view name);

private:
    std::string className_;
    std::string libraryName_;
    bool valueType_ = false;
    std::vector<NrbfMember> members_;
};

}  // namespace engine
