// List`1 objects in the layout of .NET's List<T>.
#include "engine/serial/NrbfList.h"

#include "engine/serial/NrbfArray.h"
#include "engine/serial/NrbfObject.h"

#include <utility>

namespace engine {

namespace {

// The type of the _items member for lists of the element type.
NrbfType ItemsType(const NrbfType& element) {
    switch (element.kind()) {
        case NrbfBinaryType::Class: return NrbfType::Class(element.className() + "[]", element.libraryName());
        case NrbfBinaryType::SystemClass: return NrbfType::SystemClass(element.className() + "[]");
        case NrbfBinaryType::String: return NrbfType::StringArray();
        case NrbfBinaryType::Primitive: return NrbfType::PrimitiveArray(element.primitive());
        default: return NrbfType::ObjectArray();
    }
}

}  // namespace

std::string NrbfList::TypeName(const NrbfType& element) {
    std::string argument;
    switch (element.kind()) {
        case NrbfBinaryType::Class:
            argument = element.className() + ", " + element.libraryName();
            break;
        case NrbfBinaryType::SystemClass:
            argument = element.className() + ", " + std::string(kNrbfSystemLibrary);
            break;
        case NrbfBinaryType::String:
            argument = "System.String, " + std::string(kNrbfSystemLibrary);
            break;
        case NrbfBinaryType::Primitive:
            argument = std::string(NrbfType::SystemName(element.primitive())) + ", " + std::string(kNrbfSystemLibrary);
            break;
        default:
            argument = "System.Object, " + std::string(kNrbfSystemLibrary);
            break;
    }
    return "System.Collections.Generic.List`1[[" + argument + "]]";
}

std::size_t NrbfList::Capacity(std::size_t count) {
    if (count == 0) {
        return 0;
    }
    std::size_t capacity = 4;
    while (capacity < count) {
        capacity *= 2;
    }
    return capacity;
}

NrbfValue NrbfList::Make(const NrbfType& element, std::vector<NrbfValue> items) {
    const auto count = items.size();
    std::shared_ptr<NrbfArray> array;
    if (count == 0) {
        auto& shared = emptyArrays_[TypeName(element)];
        if (!shared) {
            shared = std::make_shared<NrbfArray>(element);
        }
        array = shared;
    } else {
        items.resize(Capacity(count));
        array = std::make_shared<NrbfArray>(element, std::move(items));
    }
    auto list = std::make_shared<NrbfObject>(TypeName(element), "");
    const auto size = static_cast<std::int32_t>(count);
    list->Add("_items", ItemsType(element), NrbfValue::Array(std::move(array)))
        .Add("_size", NrbfType::Primitive(NrbfPrimitiveType::Int32), NrbfValue::Int32(size))
        .Add("_version", NrbfType::Primitive(NrbfPrimitiveType::Int32), NrbfValue::Int32(size));
    return NrbfValue::Object(std::move(list));
}

std::optional<std::vector<NrbfValue>> NrbfList::Items(const NrbfValue& list) {
    const auto* object = list.AsObject();
    if (!object) {
        return std::nullopt;
    }
    const auto* items = object->Find("_items");
    const auto* size = object->Find("_size");
    if (!items || !size || !items->AsArray() || !size->AsInt32()) {
        return std::nullopt;
    }
    const auto& elements = items->AsArray()->elements();
    const auto count = *size->AsInt32();
    if (count < 0 || static_cast<std::size_t>(count) > elements.size()) {
        return std::nullopt;
    }
    return std::vector<NrbfValue>(elements.begin(), elements.begin() + count);
}

}  // namespace engine
