// Field conversions of the authored data files and their error messages.
#include "game/data/JsonFieldReader.h"

#include "engine/core/Vector2.h"
#include "game/data/AssetLoadError.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace game {
namespace {

using nlohmann::json;

// Where a value sits, for converting values nested in arrays.
struct Place {
    // A reference, so a Place must not outlive the string it was made from; Read passes the
    // reader's own file_.
    const std::string& file;
    std::string path;

    [[noreturn]] void Fail(std::string_view problem) const {
        throw AssetLoadError(JsonFieldReader::Message(file, path, problem));
    }
    // Element 2 of "colors" gets the path "colors[2]".
    Place Element(std::size_t index) const { return {file, path + "[" + std::to_string(index) + "]"}; }
};

// Declared without a body, so a field type that has no specialization below does not compile.
template <class T>
struct Converter;

template <>
struct Converter<std::int32_t> {
    static std::int32_t From(const json& value, const Place& place) {
        // True for signed and unsigned storage alike, but not for 3.0, which the parser stores as
        // a float.
        if (!value.is_number_integer()) place.Fail("expected an integer");
        constexpr auto Min = std::numeric_limits<std::int32_t>::min();
        constexpr auto Max = std::numeric_limits<std::int32_t>::max();
        // The parser stores non-negative integers as unsigned, and these must be compared as such:
        // 18446744073709551615 read as a signed value would turn into -1 and pass the range check.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(Max)) return static_cast<std::int32_t>(number);
        } else {
            const auto number = value.get<std::int64_t>();
            if (number >= Min && number <= Max) return static_cast<std::int32_t>(number);
        }
        place.Fail("integer out of range");
    }
};

template <>
struct Converter<float> {
    static float From(const json& value, const Place& place) {
        // Integers are accepted as well, so 2 reads as 2.0f.
        if (!value.is_number()) place.Fail("expected a number");
        const double number = value.get<double>();
        // From the midpoint above the largest float a double rounds to infinity, and
        // converting it is undefined: checked before the conversion, not after.
        constexpr double kFloatOverflow = 0x1.ffffffp127;
        // Written as a negated "less than" so that NaN, for which every comparison is false, fails
        // too. 1e39 is refused here, while the largest float still passes.
        if (!(std::fabs(number) < kFloatOverflow)) place.Fail("number out of range");
        return static_cast<float>(number);
    }
};

template <>
struct Converter<bool> {
    static bool From(const json& value, const Place& place) {
        if (!value.is_boolean()) place.Fail("expected true or false");
        return value.get<bool>();
    }
};

template <>
struct Converter<std::string> {
    static std::string From(const json& value, const Place& place) {
        if (!value.is_string()) place.Fail("expected a string");
        return value.get<std::string>();
    }
};

template <>
struct Converter<std::optional<std::string>> {
    static std::optional<std::string> From(const json& value, const Place& place) {
        // Null stays distinct from an empty text. The key itself must still be present, since At
        // raises before the conversion starts.
        if (value.is_null()) return std::nullopt;
        if (!value.is_string()) place.Fail("expected a string or null");
        return value.get<std::string>();
    }
};

// Each element converted on its own, so an error points at the element.
template <class T, std::size_t N>
std::array<T, N> FixedArray(const json& value, const Place& place, std::string_view problem) {
    // The length is checked before an element is touched, so the loop cannot index past the end of
    // the array.
    if (!value.is_array() || value.size() != N) place.Fail(problem);
    std::array<T, N> items{};
    for (std::size_t i = 0; i < N; ++i) items[i] = Converter<T>::From(value[i], place.Element(i));
    return items;
}

template <>
struct Converter<engine::Vector2> {
    static engine::Vector2 From(const json& value, const Place& place) {
        // For "offset": [1, "a"] the error names "offset[1]", whereas a wrong length is reported
        // for "offset" as a whole.
        const auto xy = FixedArray<float, 2>(value, place, "expected [x, y]");
        return {xy[0], xy[1]};
    }
};

template <>
struct Converter<std::array<std::int32_t, 3>> {
    static std::array<std::int32_t, 3> From(const json& value, const Place& place) {
        return FixedArray<std::int32_t, 3>(value, place, "expected 3 integers");
    }
};

template <>
struct Converter<std::vector<std::string>> {
    static std::vector<std::string> From(const json& value, const Place& place) {
        if (!value.is_array()) place.Fail("expected an array of strings");
        std::vector<std::string> items;
        for (std::size_t i = 0; i < value.size(); ++i) {
            // An empty array gives an empty list; a single element that is not a string fails the
            // whole field.
            items.push_back(Converter<std::string>::From(value[i], place.Element(i)));
        }
        return items;
    }
};

}  // namespace

JsonFieldReader::JsonFieldReader(std::shared_ptr<const nlohmann::json> document, const nlohmann::json& value,
                                 std::string file, std::string path)
    : document_(std::move(document)), value_(&value), file_(std::move(file)), path_(std::move(path)) {
    // Uses the members, because the parameters file and path have already been moved from.
    if (!value_->is_object()) throw AssetLoadError(Message(file_, path_, "expected an object"));
}

// A key whose value is null counts as present, so Optional converts it instead of giving the
// fallback, and that raises unless the type allows null.
bool JsonFieldReader::Has(std::string_view key) const { return value_->contains(key); }

std::string JsonFieldReader::RequiredName(std::string_view key) const {
    std::string text = Read<std::string>(key);
    if (text.empty()) Fail(key, "must not be empty");
    return text;
}

JsonFieldReader JsonFieldReader::Object(std::string_view key) const {
    // The nested reader shares the document, so it stays valid after this reader is gone.
    return JsonFieldReader(document_, At(key), file_, PathOf(key));
}

std::vector<JsonFieldReader> JsonFieldReader::Objects(std::string_view key) const { return ObjectsOf(key, At(key)); }

std::vector<JsonFieldReader> JsonFieldReader::OptionalObjects(std::string_view key) const {
    return Has(key) ? Objects(key) : std::vector<JsonFieldReader>{};
}

void JsonFieldReader::Fail(std::string_view key, std::string_view problem) const {
    throw AssetLoadError(Message(file_, PathOf(key), problem));
}

std::string JsonFieldReader::PathOf(std::string_view key) const {
    // At the top level the path is empty and the key stands alone, without a leading dot.
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

std::string JsonFieldReader::Message(std::string_view file, std::string_view path, std::string_view problem) {
    std::string message(file);
    if (!path.empty()) message += ": " + std::string(path);
    return message + ": " + std::string(problem);
}

template <class T>
T JsonFieldReader::Read(std::string_view key) const {
    // At raises for a missing key before the converter runs, so converters deal only with values
    // that exist.
    return Converter<T>::From(At(key), Place{file_, PathOf(key)});
}

// Read is defined in this file alone, so other files link against these instantiations. A new
// field type needs both a Converter and a line here; enumerations need neither, as they go through
// RequiredEnum.
template std::int32_t JsonFieldReader::Read<std::int32_t>(std::string_view) const;
template float JsonFieldReader::Read<float>(std::string_view) const;
template bool JsonFieldReader::Read<bool>(std::string_view) const;
template std::string JsonFieldReader::Read<std::string>(std::string_view) const;
template std::optional<std::string> JsonFieldReader::Read<std::optional<std::string>>(std::string_view) const;
template engine::Vector2 JsonFieldReader::Read<engine::Vector2>(std::string_view) const;
template std::array<std::int32_t, 3> JsonFieldReader::Read<std::array<std::int32_t, 3>>(std::string_view) const;
template std::vector<std::string> JsonFieldReader::Read<std::vector<std::string>>(std::string_view) const;

const nlohmann::json& JsonFieldReader::At(std::string_view key) const {
    const auto found = value_->find(key);
    // Fail throws, so the end iterator is never dereferenced below.
    if (found == value_->end()) Fail(key, "missing");
    return *found;
}

// get_ptr gives null for a value that is not a string, so RequiredEnum answers a number with the
// same list of allowed names as an unknown name.
const std::string* JsonFieldReader::Text(std::string_view key) const { return At(key).get_ptr<const std::string*>(); }

std::vector<JsonFieldReader> JsonFieldReader::ObjectsOf(std::string_view key, const nlohmann::json& array) const {
    if (!array.is_array()) Fail(key, "expected an array of objects");
    std::vector<JsonFieldReader> objects;
    for (std::size_t i = 0; i < array.size(); ++i) {
        // The constructor raises for an element that is not an object, so one bad entry fails the
        // whole list. The readers point into the document itself, not at copies of the elements.
        objects.emplace_back(document_, array[i], file_, PathOf(key) + "[" + std::to_string(i) + "]");
    }
    return objects;
}

}  // namespace game
