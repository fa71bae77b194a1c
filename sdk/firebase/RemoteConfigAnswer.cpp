// Checking a server's answer against the defaults' kinds.
#include "sdk/firebase/RemoteConfigAnswer.h"

#include <nlohmann/json.hpp>

namespace sdk {

namespace {

RemoteConfigAnswer Refused(std::string problem) { return {{}, std::move(problem)}; }

std::string TextOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Numbers keep their JSON text, booleans read "true" / "false", objects and arrays stay JSON.
    return value.dump();
}

}  // namespace

RemoteConfigAnswer RemoteConfigAnswer::Parse(std::string_view body, const RemoteValues& defaults) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(body);
    } catch (const nlohmann::json::exception& e) {
        return Refused(std::string("not JSON: ") + e.what());
    }
    if (!document.is_object()) return Refused("not a JSON object of key -> value");

    RemoteConfigAnswer answer;
    for (const auto& [key, value] : document.items()) {
        if (value.is_null()) return Refused(key + " has no value");
        std::string text = TextOf(value);
        if (const auto model = defaults.find(key); model != defaults.end()) {
            if (std::string misfit = MisfitOf(text, model->second); !misfit.empty())
                return Refused(key + ": " + misfit);
        }
        answer.values.emplace(key, std::move(text));
    }
    return answer;
}

}  // namespace sdk
