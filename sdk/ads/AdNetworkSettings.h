// The one settings object of the stand-in ad networks, read from a file and changed by calls.
#pragma once

#include "sdk/ads/AdNetworkBehaviour.h"

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sdk {

// Raised for a settings file that cannot be used; the message names the file and the reason.
class AdNetworkSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file layout, every key optional:
//   {"defaults": {"fill": "fill" | "nofill" | "fail", "initSeconds": 0.5, "loadSeconds": 1,
//                 "advertSeconds": 5, "closableAfterSeconds": 2, "rewardAfterClose": false},
//    "networks": {"ironSource": {...the same keys, the rest taken from "defaults"...}}}
// An unknown key is refused, so that a misspelt "nofill" cannot leave a network filling.
class AdNetworkSettings {
public:
    static constexpr std::string_view kFileName = "ad_networks.json";
    // The shipped behaviour, among the packaged resources.
    static constexpr std::string_view kPackagedFile = "data/ad_networks.json";

    AdNetworkBehaviour defaults;
    std::map<std::string, AdNetworkBehaviour, std::less<>> networks;

    // A network that is not listed behaves as the defaults.
    const AdNetworkBehaviour& For(std::string_view network) const;
    // Every network from now on, listed or not.
    void SetFillForAll(AdFill fill);

    // Raise AdNetworkSettingsError "<label>: <path>: <problem>".
    static AdNetworkSettings FromText(std::string_view text, const std::string& label);
    static AdNetworkSettings LoadFile(const std::filesystem::path& file);

    // What the stand-ins use: loaded on first use from kFileName in the data folder when it
    // exists, else from the packaged file, else the built-in behaviour. A file that cannot be
    // used is logged as an error naming it and the reason, and the next source is taken.
    static AdNetworkSettings& Current();
    // Replaces what the stand-ins use from now on; nullopt loads the files again on next use.
    static void Install(std::optional<AdNetworkSettings> settings);

private:
    static std::optional<AdNetworkSettings> TryLoad(const std::filesystem::path& file);

    static std::optional<AdNetworkSettings> current_;
};

}  // namespace sdk
