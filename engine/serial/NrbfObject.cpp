// Objects of an MS-NRBF graph and their members.
#include "engine/serial/NrbfObject.h"

#include <utility>

namespace engine {

NrbfObject::NrbfObject(std::string className, std::string libraryName)
    : className_(std::move(className)), libraryName_(std::move(libraryName)) {}

std::shared_ptr<NrbfObject> NrbfObject::Enum(std::string className, std::string libraryName, std::int32_t value) {
    auto object = std::make_shared<NrbfObject>(std::move(className), std::move(libraryName));
    // The member below is an Int32, so an enum with another underlying type has to be put together
    // with Add instead.
    object->SetValueType(true);
    object->Add(std::string(kEnumValue), NrbfType::Primitive(NrbfPrimitiveType::Int32), NrbfValue::Int32(value));
    return object;
}

NrbfObject& NrbfObject::Add(std::string name, NrbfType type, NrbfValue value) {
    // Names are not checked for duplicates, and Find returns the earliest. Growing the vector may
    // move the members, so pointers from Find do not outlast an Add.
    members_.push_back({std::move(name), std::move(type), std::move(value)});
    return *this;
}

const NrbfValue* NrbfObject::Find(std::string_view name) const {
    for (const auto& member : members_) {
        if (member.name == name) {
            return &member.value;
        }
    }
    return nullptr;
}

NrbfValue* NrbfObject::Find(std::string_view name) {
    // Casting const away is valid because this object is not const here.
    return const_cast<NrbfValue*>(static_cast<const NrbfObject*>(this)->Find(name));
}

}  // namespace engine
