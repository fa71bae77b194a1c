// Reading the stand-in networks' behaviour from JSON, with errors that say where.
#include "sdk/ads/AdNetworkSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace sdk {
namespace {

constexpr std::string_view kTag = "[AdNetworks] ";

// Checks JSON values and turns each problem into an AdNetworkSettingsError. It keeps a reference
// to the label, so it must not outlive the string it was given; in FromText it lives for that one
// call.
class Reader {
public:
    explicit Reader(const std::string& label) : label_(label) {}

    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
        // With label "a.json" and path "defaults.fill" the message starts "a.json: defaults.fill:
        // ". An empty path stands for the whole document and drops the middle part.
        throw AdNetworkSettingsError(label_ + ": " + (path.empty() ? "" : path + ": ") + problem);
    }

    // The base values arrive by value in b: a key that is present overwrites its field, and an
    // absent one keeps what the caller passed in.
    AdNetworkBehaviour Behaviour(const nlohmann::json& object, const std::string& path, AdNetworkBehaviour b) const {
        if (!object.is_object()) Fail(path, "expected an object");
        for (const auto& [key, value] : object.items()) {
            const std::string at = path + "." + key;
            if (key == "fill") {
                const auto fill = value.is_string() ? ParseAdFill(value.get<std::string>()) : std::nullopt;
                // Fail throws and does not return, so the dereference below is reached only with a
                // parsed value.
                if (!fill) Fail(at, "expected one of \"fill\", \"nofill\", \"fail\"");
                b.fill = *fill;
            } else if (key == "initSeconds") {
                b.initSeconds = Seconds(value, at);
            } else if (key == "loadSeconds") {
                b.loadSeconds = Seconds(value, at);
            } else if (key == "advertSeconds") {
                b.advertSeconds = Seconds(value, at);
            } else if (key == "closableAfterSeconds") {
                b.closableAfterSeconds = Seconds(value, at);
            } else if (key == "rewardAfterClose") {
                if (!value.is_boolean()) Fail(at, "expected true or false");
                b.rewardAfterClose = value.get<bool>();
            } else {
                Fail(at, "unknown key");
            }
        }
        return b;
    }

private:
    double Seconds(const nlohmann::json& value, const std::string& path) const {
        if (!value.is_number()) Fail(path, "expected a number of seconds");
        const double seconds = value.get<double>();
        // The negated comparison would also refuse a NaN, which fails every ordering test. Both
        // ends are allowed: 0 and 3600 pass, -1 and 3601 do not.
        if (!(seconds >= 0.0) || seconds > 3600.0) Fail(path, "expected seconds from 0 to 3600");
        return seconds;
    }

    const std::string& label_;
};

}  // namespace

std::optional<AdNetworkSettings> AdNetworkSettings::current_;

// The result refers into this object, so code that needs the values after the settings may have
// been replaced has to copy them.
const AdNetworkBehaviour& AdNetworkSettings::For(std::string_view network) const {
    const auto found = networks.find(network);
    return found == networks.end() ? defaults : found->second;
}

void AdNetworkSettings::SetFillForAll(AdFill fill) {
    defaults.fill = fill;
    for (auto& [name, behaviour] : networks) behaviour.fill = fill;
}

AdNetworkSettings AdNetworkSettings::FromText(std::string_view text, const std::string& label) {
    const Reader reader(label);
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // Parser exceptions are converted here, so that TryLoad has one exception type to catch
        // for unusable text.
        reader.Fail("", std::string("not JSON: ") + error.what());
    }
    if (!root.is_object()) reader.Fail("", "expected an object at the top level");
    AdNetworkSettings settings;
    for (const auto& [key, value] : root.items()) {
        if (key != "defaults" && key != "networks") reader.Fail(key, "unknown key");
    }
    // The defaults must be read before the networks, because each network starts from the finished
    // defaults. With defaults of loadSeconds 3, a network that lists only "fill": "nofill" also
    // gets loadSeconds 3.
    if (root.contains("defaults")) settings.defaults = reader.Behaviour(root["defaults"], "defaults", settings.defaults);
    if (root.contains("networks")) {
        const nlohmann::json& networks = root["networks"];
        if (!networks.is_object()) reader.Fail("networks", "expected an object of networks by name");
        for (const auto& [name, value] : networks.items())
            settings.networks[name] = reader.Behaviour(value, "networks." + name, settings.defaults);
    }
    return settings;
}

AdNetworkSettings AdNetworkSettings::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AdNetworkSettingsError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string());
}

std::optional<AdNetworkSettings> AdNetworkSettings::TryLoad(const std::filesystem::path& file) {
    std::error_code ignored;
    // The error_code overload reports trouble as "does not exist" instead of throwing. A missing
    // file is therefore passed over silently, while one that exists but cannot be used is logged
    // below.
    if (!std::filesystem::exists(file, ignored)) return std::nullopt;
    try {
        return LoadFile(file);
    } catch (const AdNetworkSettingsError& error) {
        engine::Log::Error(std::string(kTag) + error.what());
        return std::nullopt;
    }
}

AdNetworkSettings& AdNetworkSettings::Current() {
    // The files are read only while nothing is held, so an edit on disk is not seen until
    // Install(nullopt) empties the holder.
    if (!current_) {
        current_ = TryLoad(engine::AppPaths::DataFolder() / kFileName);
        if (!current_) current_ = TryLoad(engine::AppPaths::AssetsFolder() / kPackagedFile);
        if (!current_) current_ = AdNetworkSettings{};
    }
    return *current_;
}

void AdNetworkSettings::Install(std::optional<AdNetworkSettings> settings) { current_ = std::move(settings); }

}  // namespace sdk
