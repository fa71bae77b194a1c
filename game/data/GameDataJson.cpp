// Maps the save records to and from the save tool's JSON, field by field through VisitFields.
#include "game/data/GameDataJson.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// The NaN .NET produces (float.NaN, double.NaN), not the C++ default with the sign clear.
constexpr std::uint32_t kDotNetFloatNaN = 0xFFC00000u;
constexpr std::uint64_t kDotNetDoubleNaN = 0xFFF8000000000000ull;

// "UserAnalysic+session" is "session" in JSON.
std::string Key(std::string_view name) {
    // Without a '+', rfind gives npos and the name passes unchanged. Writing and reading both go
    // through here, so two fields of one record must still differ after the cut, or they would
    // share one JSON member.
    const auto plus = name.rfind('+');
    return std::string(plus == std::string_view::npos ? name : name.substr(plus + 1));
}

template <class T>
Json NonFinite(T value) {
    // JSON numbers can hold neither NaN nor infinity, so these become texts that Real reads back.
    // NaN goes first: it compares false with 0 and would otherwise come out as "-Infinity".
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// Nothing when the double would round to an infinity as a float. Checked by hand because
// that conversion is undefined in C++; the halfway point to 2^128 rounds up, to infinity.
std::optional<float> NarrowToFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // This is the halfway point, 2^128 - 2^103; the largest float is 2^128 - 2^104. Doubles
    // between the two round down to the largest float, but casting them is undefined, hence the
    // clamp. The text 3.4028235e+38, the shortest for the largest float, lies just above it as a
    // double and needs that clamp to read back.
    const double overflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    if (std::fabs(value) >= overflow) return std::nullopt;
    if (std::fabs(value) > kMax) return static_cast<float>(std::copysign(kMax, value));
    return static_cast<float>(value);
}

// The shortest text that reads back as the float, carried as the double of that text, so
// that 0.1f prints as 0.1 rather than 0.10000000149011612.
Json FloatJson(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    const auto back = NarrowToFloat(shortest);
    // The text went through a double, so it is rounded twice on the way back. Comparing bits
    // proves the round trip and also tells -0.0 from 0.0. If it fails, the plain widening below is
    // exact, only longer.
    if (back && std::bit_cast<std::uint32_t>(*back) == std::bit_cast<std::uint32_t>(value)) return shortest;
    return static_cast<double>(value);
}

Json DoubleJson(double value) { return std::isfinite(value) ? Json(value) : NonFinite(value); }

// VisitFields calls back operator() for each field, which stores the result of the matching Value
// overload in the object being filled. A nested record goes through Object again, so the recursion
// follows the records.
class Writer {
public:
    template <class Record>
    Json Object(const Record& record) {
        Json object = Json::object();
        // A nested record is written while its parent is half done, so the parent's pointer is
        // kept and put back. It must not stay on the local object, which is gone after the return.
        Json* outer = std::exchange(object_, &object);
        record.VisitFields(*this);
        object_ = outer;
        return object;
    }

    template <class Field>
    void operator()(const char* name, const Field& field) {
        (*object_)[Key(name)] = Value(field);
    }

private:
    static Json Value(std::int32_t value) { return value; }
    static Json Value(std::int64_t value) { return value; }
    static Json Value(float value) { return FloatJson(value); }
    static Json Value(double value) { return DoubleJson(value); }
    static Json Value(bool value) { return value; }
    static Json Value(UnlockType value) { return static_cast<std::int32_t>(value); }
    // Null and "" stay distinct, so a missing text does not come back as an empty one.
    static Json Value(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }
    static Json Value(const std::vector<std::int32_t>& values) { return values; }
    Json Value(const std::optional<UserData>& user) { return user ? Object(*user) : Json(nullptr); }
    Json Value(const std::optional<std::vector<SaveData>>& list) {
        if (!list) return nullptr;
        Json items = Json::array();
        for (const auto& item : *list) items.push_back(Object(item));
        return items;
    }

    Json* object_ = nullptr;
};

std::string Shown(const Json& value) {
    if (value.is_object() || value.is_array()) return "an " + std::string(value.type_name());
    // Strings with broken UTF-8 would make dump throw; replacing the bad bytes keeps the error
    // message obtainable.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    constexpr std::size_t kLongest = 40;
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

// Fills records from JSON and keeps only the first failure, with the path where it occurred. Later
// fields are then skipped, so a failed record may be partly filled and must be discarded.
class Reader {
public:
    template <class Record>
    void Object(const Json& json, Record& record) {
        if (!json.is_object()) {
            Fail("expected an object, found " + Shown(json));
            return;
        }
        std::vector<std::string> known;
        const Json* outer = std::exchange(object_, &json);
        std::vector<std::string>* outerKnown = std::exchange(known_, &known);
        record.VisitFields(*this);
        object_ = outer;
        known_ = outerKnown;
        // Every name the record asked for is in known by now, so a leftover key belongs to no
        // field. A misspelt key is therefore an error instead of silently leaving the initial
        // value in place.
        for (const auto& [key, value] : json.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                Fail("unknown field \"" + key + "\"");
                return;
            }
        }
    }

    template <class Field>
    void operator()(const char* name, Field& field) {
        std::string key = Key(name);
        const auto found = object_->find(key);
        // Noted before the early return below, so that absent fields and those skipped after a
        // failure still count as known.
        known_->push_back(std::move(key));
        // A field the object lacks keeps the record's initial value.
        if (found == object_->end() || failed()) return;
        const auto length = path_.size();
        if (!path_.empty()) path_ += '.';
        path_ += known_->back();
        Read(*found, field);
        // Fail has already copied the path into the message, so it can be cut back here. Nested
        // steps build up as in "scenes[2].name".
        path_.resize(length);
    }

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

private:
    void Fail(const std::string& message) {
        if (!failed()) error_ = (path_.empty() ? std::string("the save object") : path_) + ": " + message;
    }

    template <class T>
    bool Whole(const Json& json, T& field) {
        constexpr auto kMin = std::numeric_limits<T>::min();
        constexpr auto kMax = std::numeric_limits<T>::max();
        bool fits = false;
        // Must come before the signed test, which also accepts unsigned numbers:
        // 18446744073709551615 read as int64 would turn into -1. Fractional notation such as 3.0
        // matches neither branch and is refused.
        if (json.is_number_unsigned()) {
            const auto value = json.get<std::uint64_t>();
            fits = value <= static_cast<std::uint64_t>(kMax);
            if (fits) field = static_cast<T>(value);
        } else if (json.is_number_integer()) {
            const auto value = json.get<std::int64_t>();
            fits = value >= kMin && value <= kMax;
            if (fits) field = static_cast<T>(value);
        }
        if (!fits) {
            Fail("expected a whole number from " + std::to_string(kMin) + " to " + std::to_string(kMax) + ", found " +
                 Shown(json));
        }
        return fits;
    }

    // A number, or one of the texts that stand for NaN and the infinities.
    std::optional<double> Real(const Json& json) {
        if (json.is_number()) return json.get<double>();
        if (json == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (json == "Infinity") return std::numeric_limits<double>::infinity();
        if (json == "-Infinity") return -std::numeric_limits<double>::infinity();
        Fail("expected a number, \"NaN\", \"Infinity\" or \"-Infinity\", found " + Shown(json));
        return std::nullopt;
    }

    void Read(const Json& json, std::int32_t& field) { Whole(json, field); }
    void Read(const Json& json, std::int64_t& field) { Whole(json, field); }

    void Read(const Json& json, float& field) {
        const auto real = Real(json);
        if (!real) return;
        if (std::isnan(*real)) {
            field = std::bit_cast<float>(kDotNetFloatNaN);
        } else if (std::isinf(*real)) {
            // Handled before narrowing, which would refuse an infinity as out of range. A finite
            // 1e39 does end in that refusal.
            field = static_cast<float>(*real);
        } else if (const auto narrowed = NarrowToFloat(*real)) {
            field = *narrowed;
        } else {
            Fail("out of the range of a float: " + Shown(json));
        }
    }

    void Read(const Json& json, double& field) {
        // The condition tests whether a number was read, not its value, so 0.0 is stored too.
        if (const auto real = Real(json)) field = std::isnan(*real) ? std::bit_cast<double>(kDotNetDoubleNaN) : *real;
    }

    void Read(const Json& json, bool& field) {
        if (json.is_boolean()) {
            field = json.get<bool>();
        } else {
            Fail("expected true or false, found " + Shown(json));
        }
    }

    void Read(const Json& json, UnlockType& field) {
        std::int32_t value = 0;
        // Numbers the enumeration does not name are kept, as when reading a save.
        if (Whole(json, value)) field = static_cast<UnlockType>(value);
    }

    void Read(const Json& json, std::optional<std::string>& field) {
        if (json.is_null()) {
            field.reset();
        } else if (json.is_string()) {
            field = json.get<std::string>();
        } else {
            Fail("expected a text or null, found " + Shown(json));
        }
    }

    // Null keeps the initial three zeros, as reading a save does.
    void Read(const Json& json, std::vector<std::int32_t>& field) {
        if (json.is_null()) return;
        if (!json.is_array()) {
            Fail("expected an array or null, found " + Shown(json));
            return;
        }
        // Any length is taken, and an empty array gives no ratings at all, unlike null.
        std::vector<std::int32_t> values(json.size());
        const auto length = path_.size();
        for (std::size_t i = 0; i < json.size() && !failed(); ++i) {
            path_ += "[" + std::to_string(i) + "]";
            Whole(json[i], values[i]);
            path_.resize(length);
        }
        field = std::move(values);
    }

    void Read(const Json& json, std::optional<UserData>& field) {
        if (json.is_null()) {
            field.reset();
            return;
        }
        UserData user;
        Object(json, user);
        field = std::move(user);
    }

    void Read(const Json& json, std::optional<std::vector<SaveData>>& field) {
        if (json.is_null()) {
            field.reset();
            return;
        }
        if (!json.is_array()) {
            Fail("expected an array or null, found " + Shown(json));
            return;
        }
        std::vector<SaveData> list(json.size());
        const auto length = path_.size();
        for (std::size_t i = 0; i < json.size() && !failed(); ++i) {
            path_ += "[" + std::to_string(i) + "]";
            // A null entry fails here with a path such as "scenes[2]", whereas GameDataCodec drops
            // null entries.
            Object(json[i], list[i]);
            path_.resize(length);
        }
        field = std::move(list);
    }

    const Json* object_ = nullptr;
    std::vector<std::string>* known_ = nullptr;
    std::string path_;
    std::string error_;
};

}  // namespace

Json GameDataJson::ToJson(const GameData& data) { return Writer().Object(data); }

std::string GameDataJson::Dump(const GameData& data) {
    return ToJson(data).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

GameDataJsonResult GameDataJson::FromJson(const Json& json) {
    GameData data;
    Reader reader;
    reader.Object(json, data);
    // The partly filled data is dropped, so a result holds either data or an error.
    if (reader.failed()) return {std::nullopt, reader.error()};
    return {std::move(data), {}};
}

GameDataJsonResult GameDataJson::Parse(std::string_view text) {
    Json json;
    try {
        // Syntax errors arrive as exceptions and are turned into the same kind of result as a
        // field of the wrong type.
        json = Json::parse(text);
    } catch (const Json::exception& error) {
        return {std::nullopt, error.what()};
    }
    return FromJson(json);
}

}  // namespace game
