// The configuration's file layout: one key per configuration field.
#include "game/data/ConfigAssetLoader.h"

#include <string>

namespace game {
namespace {

struct FieldLoader {
    const JsonFieldReader& fields;

    template <class T>
    void operator()(std::string_view name, T& field) const {
        field = fields.Required<T>(name);
    }
    // An attribution event is written as its token.
    void operator()(std::string_view name, AttributionEvent& event) const {
        event.token = fields.Required<std::string>(name);
    }
};

}  // namespace

ConfigAsset ConfigAssetLoader::LoadPackaged() { return Load(AssetDocument::OpenPackaged(kFileName)); }

ConfigAsset ConfigAssetLoader::Load(const AssetDocument& document) {
    const JsonFieldReader fields = document.Root().Object("gameConfig");
    ConfigAsset asset;
    asset.gameConfig.VisitFields(FieldLoader{fields});
    RefuseMissesThatPay(fields, asset.gameConfig.coinLosePerMiss);
    return asset;
}

// The reward subtracts the loss once per miss, so a negative loss pays for misses.
void ConfigAssetLoader::RefuseMissesThatPay(const JsonFieldReader& fields, const GameConfig::PerDifficulty& losses) {
    for (std::size_t i = 0; i < losses.size(); ++i) {
        if (losses[i] < 0)
            fields.Fail("coinLosePerMiss[" + std::to_string(i) + "]",
                        "must not be negative, or a miss would add coins");
    }
}

}  // namespace game
