// Builds and reads System.Collections.Generic.List`1 objects laid out as .NET stores them.
#pragma once

#include "engine/serial/NrbfDocument.h"
#include "engine/serial/NrbfType.h"
#include "engine/serial/NrbfValue.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NrbfArray;

class NrbfList {
public:
    // The members of a List`1, in the order .NET writes them.
    static constexpr std::string_view kItems = "_items";
    static constexpr std::string_view kSize = "_size";
    static constexpr std::string_view kVersion = "_version";

    // A List`1 of the element type (a Class, SystemClass, String or Primitive type) with
    // members _items, _size and _version, as a list filled by Add leaves them: _items sized
    // to the capacity (0, then 4, 8, 16, ...), the slots past the entries null, _version the
    // entry count. Empty lists of one element type share one empty array, as .NET's do, so
    // build every list of a graph through one NrbfList.
    NrbfValue Make(const NrbfType& element, std::vector<NrbfValue> items);

    // The entries of a list-shaped object: the first _size slots of _items. Nothing when
    // the value is not such an object or _size does not fit the array.
    static std::optional<std::vector<NrbfValue>> Items(const NrbfValue& list);
    // The same for a read document: the _items array and how many of its slots are entries.
    struct DocumentItems {
        NrbfDocument::Array items;
        std::size_t size;
    };
    static std::optional<DocumentItems> Items(const NrbfDocument::Value& list);

    // "System.Collections.Generic.List`1[[SaveData, Library...]]" and the like.
    static std::string TypeName(const NrbfType& element);
    // The type of the _items member of lists of the element type.
    static NrbfType ItemsType(const NrbfType& element);
    static std::size_t Capacity(std::size_t count);

private:
    std::map<std::string, std::shared_ptr<NrbfArray>> emptyArrays_;
};

}  // namespace engine
