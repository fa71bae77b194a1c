// Typed preferences in JSON: one object per type, floats written so they read back exactly.
#include "engine/platform/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/platform/UnreadableFile.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

using nlohmann::json;

namespace {

// Keeps typed settings in one map in memory and moves them to and from a JSON file that has a
// section for each type. Reading, changing and saving first go through EnsureLoaded, which reads
// the file at most once; DeleteAll instead marks the store as loaded without reading. Loading is
// all or nothing: the sections fill a separate map, which replaces the store's own only when the
// whole document is valid.
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";

// JSON has no NaN or infinities, so those are written as text.
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kMinusInfinity = "-Infinity";

// Compares bit patterns because == takes 0.0 and -0.0 as equal and would miss a lost sign.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// The shortest decimal of the float keeps the file readable ("0.1", not
// "0.10000000149011612"); the exact widened value is the fallback when that
// decimal would not come back as the same float.
json FloatToJson(float value) {
    if (std::isnan(value)) return std::string(kNaN);
    if (std::isinf(value)) return std::string(value > 0 ? kInfinity : kMinusInfinity);
    char text[32];
    auto printed = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    auto parsed = std::from_chars(text, printed.ptr, shortest);
    // Repeats what a later load does, parsing a double and narrowing it: 0.1f prints as "0.1",
    // which parses to the double 0.1 and narrows back to 0.1f, so the short form is kept.
    if (printed.ec == std::errc() && parsed.ec == std::errc() && SameBits(static_cast<float>(shortest), value))
        return shortest;
    return static_cast<double>(value);
}

// Narrows a number or maps the three texts back; an empty result makes ReadSection reject the
// file.
std::optional<float> FloatFromJson(const json& value) {
    if (value.is_number()) {
        double number = value.get<double>();
        // From here on a double rounds to infinity: the midpoint above the largest float.
        constexpr double kFloatOverflow = 0x1.ffffffp127;
        // A number such as 1e39 is refused rather than turned into infinity, which the file writes
        // as text. Values just above the largest float still round down to it.
        if (std::fabs(number) >= kFloatOverflow) return std::nullopt;
        return static_cast<float>(number);
    }
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text == kNaN) return std::numeric_limits<float>::quiet_NaN();
    if (text == kInfinity) return std::numeric_limits<float>::infinity();
    if (text == kMinusInfinity) return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

std::optional<std::int32_t> IntFromJson(const json& value) {
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // kind is checked in its own type: 2147483648 is refused here, while -2147483648 passes below.
    // A number with a fraction or exponent, even 1.0, is neither and is refused.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

// Adds one section's entries to the shared map. A missing section counts as empty, but one value
// of the wrong type fails the whole file, and so does a key that an earlier section already holds,
// since emplace does not overwrite.
template <typename Map, typename Convert>
bool ReadSection(const json& document, const char* section, Map& values, Convert convert) {
    auto found = document.find(section);
    if (found == document.end()) return true;
    if (!found->is_object()) return false;
    for (const auto& [key, value] : found->items()) {
        auto converted = convert(value);
        if (!converted || !values.emplace(key, *converted).second) return false;
    }
    return true;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}

void PreferenceStore::EnsureLoaded() {
    if (loaded_) return;
    // Set before reading, so a failed read is not tried again and later calls work on the empty
    // store.
    loaded_ = true;
    FileReadResult read = AtomicFile::Read(file_);
    // Having no file yet is a normal first start, with nothing to move aside or log.
    if (read.error == std::errc::no_such_file_or_directory) return;
    // The next Save would write over an unreadable file, so it is moved aside first.
    auto startEmpty = [&](const std::string& reason) {
        const auto kept = UnreadableFile::KeepAside(file_);
        const std::string keptAs = kept ? ", kept it as " + kept->filename().string() : std::string();
        Log::Warning("[PreferenceStore] Could not read " + file_.string() + keptAs + " and started empty: " + reason);
    };
    if (!read) return startEmpty(read.message);

    // With exceptions turned off, broken JSON comes back as a discarded value instead of a throw.
    json document = json::parse(read.bytes, nullptr, false);
    decltype(values_) loaded;
    auto asString = [](const json& value) -> std::optional<std::string> {
        if (!value.is_string()) return std::nullopt;
        return value.get<std::string>();
    };
    // Without the is_object check a document such as [] would pass, because find on an array
    // reports every section as missing.
    bool valid = !document.is_discarded() && document.is_object() && ReadSection(document, kInts, loaded, IntFromJson) &&
                 ReadSection(document, kFloats, loaded, FloatFromJson) && ReadSection(document, kStrings, loaded, asString);
    if (!valid) return startEmpty("not a preferences file");
    values_ = std::move(loaded);
}

// Gives a pointer into the map, or null when the key is missing or holds another type. It is good
// only until that entry changes or goes, so the getters copy the value at once.
template <typename T>
const T* PreferenceStore::Find(std::string_view key) {
    EnsureLoaded();
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    // Loading later would replace the whole map and drop the value set here.
    EnsureLoaded();
    values_.insert_or_assign(std::string(key), value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    EnsureLoaded();
    values_.insert_or_assign(std::string(key), value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    EnsureLoaded();
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) {
    EnsureLoaded();
    return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    EnsureLoaded();
    if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

void PreferenceStore::Load() { EnsureLoaded(); }

void PreferenceStore::DeleteAll() {
    // Nothing from the file may come back after this, so it counts as loaded.
    loaded_ = true;
    values_.clear();
}

FileWriteResult PreferenceStore::Save() {
    // A Save before any other use must take in the file's keys first, or it would overwrite them
    // with an empty store.
    EnsureLoaded();
    json document = {{kInts, json::object()}, {kFloats, json::object()}, {kStrings, json::object()}};
    for (const auto& [key, value] : values_) {
        // The type held now picks the section, so a key lands in exactly one of them, as
        // ReadSection demands on the next load.
        if (const auto* number = std::get_if<std::int32_t>(&value)) document[kInts][key] = *number;
        else if (const auto* real = std::get_if<float>(&value)) document[kFloats][key] = FloatToJson(*real);
        else document[kStrings][key] = std::get<std::string>(value);
    }
    // Broken UTF-8 in one text must not make every later save fail.
    std::string text = document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    FileWriteResult result = AtomicFile::Write(file_, text, progress_);
    if (!result) Log::Error("[PreferenceStore] Save failed: " + result.message);
    return result;
}

}  // namespace engine
