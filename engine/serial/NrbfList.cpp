// List`1 objects in the layout of .NET's List<T>.
#include "engine/serial/NrbfList.h"

#include "engine/serial/NrbfArray.h"
#include "engine/serial/NrbfObject.h"

#include <utility>

namespace engine {

namespace {

// _size as a count of entries within an _items array of that capacity; nothing when it does not fit.
std::optional<std::size_t> EntryCount(std::optional<std::int32_t> size, std::size_t capacity) {
    // The tests run in this order so that a missing size is not dereferenced and a negative one is
    // not cast to unsigned. With 4 slots a size of 4 passes and 5 gives nothing.
    if (!size || *size < 0 || static_cast<std::size_t>(*size) > capacity) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(*size);
}

}  // namespace

NrbfType NrbfList::ItemsType(const NrbfType& element) {
    // An array of a class is named by the class plus "[]" and stays in the class's library;
    // strings, primitives and plain objects have array kinds of their own and need no name.
    switch (element.kind()) {
        case NrbfBinaryType::Class: return NrbfType::Class(element.className() + "[]", element.libraryName());
        case NrbfBinaryType::SystemClass: return NrbfType::SystemClass(element.className() + "[]");
        case NrbfBinaryType::String: return NrbfType::StringArray();
        case NrbfBinaryType::Primitive: return NrbfType::PrimitiveArray(element.primitive());
        default: return NrbfType::ObjectArray();
    }
}

std::string NrbfList::TypeName(const NrbfType& element) {
    std::string argument;
    // The argument is an assembly-qualified name, hence the second pair of brackets around it: a
    // String element gives List`1[[System.String, ...]] with the system library after the comma.
    // Only a Class brings its own library. Make also uses the result as the key of its shared
    // empty arrays, so it must tell element types apart.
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
    // Doubling from 4 until the count fits: 4 entries stay at 4, 5 need 8, and 9 go through 8 to
    // 16.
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
        // A reference into the map, so the array made on first use is stored for later lists. All
        // empty lists of the type hold this same array, and adding an element to it would show in
        // each of them.
        auto& shared = emptyArrays_[TypeName(element)];
        if (!shared) {
            shared = std::make_shared<NrbfArray>(element);
        }
        array = shared;
    } else {
        // Padding adds default values, which are null: 5 entries become 8 slots with 3 nulls at
        // the end. The count was taken before this, so _size still says 5.
        items.resize(Capacity(count));
        array = std::make_shared<NrbfArray>(element, std::move(items));
    }
    // The empty library name makes the list a system class.
    auto list = std::make_shared<NrbfObject>(TypeName(element), "");
    const auto size = static_cast<std::int32_t>(count);
    list->Add(std::string(kItems), ItemsType(element), NrbfValue::Array(std::move(array)))
        .Add(std::string(kSize), NrbfType::Primitive(NrbfPrimitiveType::Int32), NrbfValue::Int32(size))
        .Add(std::string(kVersion), NrbfType::Primitive(NrbfPrimitiveType::Int32), NrbfValue::Int32(size));
    return NrbfValue::Object(std::move(list));
}

std::optional<std::vector<NrbfValue>> NrbfList::Items(const NrbfValue& list) {
    const auto* object = list.AsObject();
    // The class name is not looked at: an object with an array under _items and a fitting _size
    // passes as a list.
    const auto* items = object ? object->Find(kItems) : nullptr;
    const auto* size = object ? object->Find(kSize) : nullptr;
    if (!items || !size || !items->AsArray()) {
        return std::nullopt;
    }
    const auto& elements = items->AsArray()->elements();
    const auto count = EntryCount(size->AsInt32(), elements.size());
    if (!count) {
        return std::nullopt;
    }
    // Copies the entries alone and leaves the spare slots behind.
    return std::vector<NrbfValue>(elements.begin(), elements.begin() + static_cast<std::ptrdiff_t>(*count));
}

std::optional<NrbfList::DocumentItems> NrbfList::Items(const NrbfDocument::Value& list) {
    const auto object = list.AsObject();
    const auto items = object ? object->Find(kItems) : std::nullopt;
    const auto size = object ? object->Find(kSize) : std::nullopt;
    const auto array = items ? object->member(*items).AsArray() : std::nullopt;
    if (!array || !size) {
        return std::nullopt;
    }
    const auto count = EntryCount(object->member(*size).AsInt32(), array->size());
    if (!count) {
        return std::nullopt;
    }
    // Unlike the overload above, this copies no entries. The array still includes the spare
    // capacity, so callers must stop at the size given here.
    return DocumentItems{*array, *count};
}

}  // namespace engine
